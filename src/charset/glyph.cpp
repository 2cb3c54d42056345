#include "charset/glyph.h"

#include <QBitmap>
#include <QImage>
#include <QPixmap>

#include "files/datadir.h"

namespace velu {

QIcon LoadGlyph(const DataDir& data, const std::string& name, int numGlyphs, QSize* glyphSize) {
  const std::optional<std::filesystem::path> path = data.Find(name);
  QImage image;
  if (!path || !image.load(QString::fromStdString(path->string())) || image.width() < numGlyphs)
    return {};
  const int w = image.width() / numGlyphs;
  if (glyphSize) *glyphSize = QSize(w, image.height());
  QIcon icon;
  for (int i = 0; i < numGlyphs; ++i) {
    QPixmap pm = QPixmap::fromImage(image.copy(i * w, 0, w, image.height()));
    pm.setMask(pm.createMaskFromColor(image.pixelColor(i * w, image.height() - 1)));
    icon.addPixmap(pm, i == 0 ? QIcon::Normal : QIcon::Disabled);
  }
  return icon;
}

}  // namespace velu
