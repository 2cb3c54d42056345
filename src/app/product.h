#pragma once

// The program's identity as the build sets it: the version, the id on the desktop, and the
// project's web page and mail address.
namespace velu {

inline constexpr const char* kProductVersion = VELU_VERSION;
inline constexpr const char* kAppId = VELU_APP_ID;
inline constexpr const char* kHomepage = VELU_HOMEPAGE;
inline constexpr const char* kContactMail = VELU_CONTACT;

}  // namespace velu
