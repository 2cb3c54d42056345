#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// Marks a German text of the core for the translation tools; it stays the literal, and the
// window translates it where it shows it.
#define VELU_TR_NOOP(text) text

namespace velu {

// A message made of a marked text with the placeholders %1..%9 and the values put in.
struct ComposedText {
  std::string Template;
  std::vector<std::string> Args;
};

// The German message: the template with %1..%9 replaced by the values. The core's messages are
// German std::strings; the last ones composed are remembered, so that the window can show the
// same message in the interface language with the same values.
std::string Compose(const char* templ, std::initializer_list<std::string> args);

// Two messages one after the other, composed so that the window translates each of them.
std::string Joined(const std::string& first, const std::string& second);

// The template and values a message was composed of, when it is one of the last composed.
std::optional<ComposedText> HowComposed(const std::string& message);

// Puts the values into a template's placeholders %1..%9; a placeholder without a value stays.
std::string FillPlaceholders(const std::string& templ, const std::vector<std::string>& args);

}  // namespace velu
