// What the main program's tests share: the sample files of a first run in their exact form.
#pragma once

#include <string>

namespace kiro::kiro_testing {

inline const std::string kSampleRadix =
    "Albert Einstein\r\nUlm\r\n03/14/1879\r\n10h50m00s\r\n-10.0000\r\n48.2400\r\n-5\r\n";
inline const std::string kSampleEpoch =
    "Albert Einstein\r\nUlm\r\n06/16/1878\r\n02h44m00s\r\n-10.0000\r\n48.2400\r\n-5\r\n";
inline const std::string kSampleEvent =
    "Wedding\r\nBern\r\n01/06/1903\r\n12h00m00s\r\n-7.2600\r\n46.5700\r\n1\r\n";
// item 5 (the MAIN-MENU), menu 1, the radix, nothing stored, nothing exported.
inline const std::string kFirstRecord =
    " 5             1             7             0             0 \r\n";

}  // namespace kiro::kiro_testing
