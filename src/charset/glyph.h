#pragma once

#include <QIcon>
#include <QSize>
#include <string>

namespace velu {

class DataDir;

// A button picture as the keys take it: numGlyphs images side by side (normal, then
// disabled), the colour of the bottom-left pixel transparent. An empty icon when the picture
// is missing or unreadable; glyphSize, when given, receives the size of one image.
QIcon LoadGlyph(const DataDir& data, const std::string& name, int numGlyphs,
                QSize* glyphSize = nullptr);

}  // namespace velu
