#pragma once

#include <string>

// The program's identity as the build sets it: the version, the id on the desktop, and the
// project's web page and mail address (empty where the build names none).
namespace velu {

inline constexpr const char* kProductVersion = VELU_VERSION;
inline constexpr const char* kAppId = VELU_APP_ID;
inline constexpr const char* kHomepage = VELU_HOMEPAGE;
inline constexpr const char* kContactMail = VELU_CONTACT;

// Where the learner finds the project; an empty address is shown nowhere.
struct ProjectAddresses {
  std::string Homepage = kHomepage;
  std::string Mail = kContactMail;
};

}  // namespace velu
