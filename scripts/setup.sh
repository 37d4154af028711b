# Sourced by ./run and ./test: installs what the build needs and configures the build folder.
# The Debian packages the suite builds with.
# clang and its runtime build the fuzz targets (libFuzzer).
KIRO_PACKAGES="cmake g++ make libncurses-dev libgtest-dev libbenchmark-dev libeigen3-dev clang libclang-rt-14-dev"
KIRO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KIRO_BUILD="${KIRO_BUILD:-$KIRO_ROOT/build}"

kiro_missing_packages() {
  local missing=""
  for p in $KIRO_PACKAGES; do
    dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
  done
  echo "$missing"
}

kiro_install_packages() {
  command -v dpkg >/dev/null 2>&1 || return 0
  local missing
  missing=$(kiro_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "Installing:$missing"
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null || {
      echo "apt-get failed; run: apt-get install -y$missing" >&2
      exit 1
    }
  else
    echo "Missing packages; install them with:" >&2
    echo "  sudo apt-get install -y$missing" >&2
    exit 1
  fi
}

KIRO_JOBS="${KIRO_JOBS:-$(nproc 2>/dev/null || echo 4)}"

# Configures a build folder once: kiro_configure FOLDER [cmake options...].
kiro_configure() {
  local folder=$1
  shift
  if [ ! -f "$folder/CMakeCache.txt" ]; then
    cmake -S "$KIRO_ROOT" -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null || exit 1
  fi
}

kiro_build() {
  kiro_install_packages
  kiro_configure "$KIRO_BUILD"
  cmake --build "$KIRO_BUILD" -j "$KIRO_JOBS" -- --no-print-directory "$@" || exit 1
}
