#pragma once
// The device key the overseas service receives as `mac_ip`: made once per
// install, stored as "LYAD_MacIp", the same on every later run. It is the
// milliseconds from 1900-01-01 00:00 local time to the moment it was made,
// written with 15 significant digits and no decimal point (digits only).
//
// It identifies the install, so it is made only after the privacy consent:
// before that deviceKey() gives an empty text and stores nothing.
#include <string>

namespace fl::publisher {

inline constexpr const char* kDeviceKeyPref = "LYAD_MacIp";

std::string deviceKey();

// The key for a moment given as milliseconds since 1900-01-01 local time.
std::string deviceKeyFor(double millisecondsSince1900);

}  // namespace fl::publisher
