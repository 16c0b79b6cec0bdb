#pragma once
// Program-wide values fixed at build time.

namespace teclora {

inline constexpr const char* kVersionText = "v24.02.09";
inline constexpr const char* kBuildText = "Build: 9/2/2024 00:00:00";
// Every date the program formats, on screen or in files.
inline constexpr const char* kShortDateFormat = "yy.mm.dd";

}  // namespace teclora
