#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>

#include "messages/usertext.h"

namespace velu {

// The interface text for a German source text outside a window class: the translation of the
// installed interface language, else the German text itself.
inline QString Tr(const char* german) { return QCoreApplication::translate("velu", german); }

// A message of the core (German, UTF-8) in the interface language. A composed message is
// translated as its template, with its values put in (translated too where they are texts).
inline QString UserText(const std::string& german) {
  if (const std::optional<ComposedText> how = HowComposed(german)) {
    const QString templ = Tr(how->Template.c_str());
    QString out;
    for (qsizetype i = 0; i < templ.size(); ++i) {
      const QChar c = templ[i];
      if (c == u'%' && i + 1 < templ.size() && templ[i + 1] >= u'1' && templ[i + 1] <= u'9') {
        const auto n = static_cast<std::size_t>(templ[i + 1].unicode() - u'1');
        if (n < how->Args.size()) {
          out += UserText(how->Args[n]);
          ++i;
          continue;
        }
      }
      out += c;
    }
    return out;
  }
  return Tr(german.c_str());
}

}  // namespace velu
