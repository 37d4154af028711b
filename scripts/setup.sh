# Sourced by ./run and ./test: installs what the build needs and configures the build folder.
# The Debian packages the programs build with (./run).
KIRO_PROGRAM_PACKAGES="cmake g++ make libncurses-dev"
# What the tests need besides (./test): GoogleTest, the benchmark library, Eigen for the
# ephemeris table fit, and clang with its runtime for the fuzz targets (libFuzzer).
KIRO_TEST_PACKAGES="libgtest-dev libbenchmark-dev libeigen3-dev clang libclang-rt-14-dev"
KIRO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KIRO_BUILD="${KIRO_BUILD:-$KIRO_ROOT/build}"

# The packages of those named that are not installed.
kiro_missing_packages() {
  local missing=""
  for p in "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
  done
  echo "$missing"
}

# Installs the packages named that are missing, as root; otherwise says how and exits.
kiro_install_packages() {
  command -v dpkg >/dev/null 2>&1 || return 0
  local missing
  missing=$(kiro_missing_packages "$@")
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

# Configures a build folder: kiro_configure FOLDER [-DNAME=VALUE...]. It runs when the folder
# has no cache yet, or when a value named differs from the cache's, so that ./run and ./test
# sharing a folder do not configure it anew each time.
kiro_configure() {
  local folder=$1
  shift
  local option stale=""
  [ -f "$folder/CMakeCache.txt" ] || stale=1
  for option in "$@"; do
    option=${option#-D}
    grep -qx "${option%%=*}:[A-Z]*=${option#*=}" "$folder/CMakeCache.txt" 2>/dev/null || stale=1
  done
  if [ -n "$stale" ]; then
    cmake -S "$KIRO_ROOT" -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null || exit 1
  fi
}

# Builds in a configured folder, in one parallel invocation: kiro_make FOLDER [options...].
kiro_make() {
  local folder=$1
  shift
  cmake --build "$folder" -j "$KIRO_JOBS" "$@" -- --no-print-directory || exit 1
}

# The programs alone, with their packages (./run).
kiro_build_programs() {
  kiro_install_packages $KIRO_PROGRAM_PACKAGES
  kiro_configure "$KIRO_BUILD"
  kiro_make "$KIRO_BUILD" --target programs
}

# Everything, the tests and benchmarks too, with every package (./test).
kiro_build_all() {
  kiro_install_packages $KIRO_PROGRAM_PACKAGES $KIRO_TEST_PACKAGES
  kiro_configure "$KIRO_BUILD" -DKIRO_TESTS=ON
  kiro_make "$KIRO_BUILD"
}
