#!/usr/bin/env bash
# Brings every translations/velu-mtk_<code>.ts up to date with the German texts of src/: new
# texts come in unfinished, vanished ones are dropped. A new language starts as
#   tools/update_translations.sh fr     (makes translations/velu-mtk_fr.ts)
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
files=(translations/velu-mtk_*.ts)
[ $# -gt 0 ] && files=("translations/velu-mtk_$1.ts")
# Keep these options in step with VELU_LUPDATE_OPTIONS in CMakeLists.txt.
for ts in "${files[@]}"; do
  "$lupdate" -silent -no-obsolete -tr-function-alias tr+=Tr,QT_TR_NOOP+=VELU_TR_NOOP \
    -locations none -source-language de -target-language "$(basename "$ts" .ts | cut -d_ -f2)" \
    src -ts "$ts"
done
