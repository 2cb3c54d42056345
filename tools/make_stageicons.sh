#!/bin/sh
# Draws the four stage icons of ImPanel: a mouth (Auspr: the mnemonic word is spoken), an ear
# (Hoer: listen), a computer mouse (Mous: click the character heard) and a pen (Schreib: write
# the groups down). Each is drawn four times larger and scaled down to 35 x 35 pixels, light
# shapes with dark outlines on a transparent ground, so that they read on the panel's blue at
# rest and on its red during a run.
# Usage: tools/make_stageicons.sh [OUT_DIR]   (needs ImageMagick's convert)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$here/src/runs/icons}
mkdir -p "$out"

# icon NAME DRAW...: the drawing on a 140 x 140 transparent canvas, outlined in near-black.
icon() {
  name=$1
  shift
  convert -size 140x140 xc:none -stroke '#202020' -strokewidth 7 "$@" \
    -resize 35x35 +repage -strip "PNG32:$out/$name.png"
}

# The mouth: the upper lip with its bow, the lower lip, the dark line where they meet.
icon Auspr \
  -fill '#FF9AA8' -draw "path 'M 10,70 C 30,38 52,34 70,50 C 88,34 110,38 130,70 Z'" \
  -fill '#FF7A8C' -draw "path 'M 10,70 C 40,120 100,120 130,70 Z'" \
  -fill none -draw "path 'M 14,70 C 50,82 90,82 126,70'"

# The ear: the whole ear filled, the curve of its inner fold drawn in.
icon Hoer \
  -fill '#FFD9A8' -draw "path 'M 44,44 C 44,8 112,0 116,54 C 118,82 96,88 92,110 C 88,136 54,138 48,114 C 58,96 42,72 44,44 Z'" \
  -fill none -strokewidth 6 -draw "path 'M 64,52 C 68,30 100,36 96,62 C 92,80 76,80 76,98'"

# The mouse: the body, the line between its two buttons and the cable.
icon Mous \
  -fill '#F4F4F4' -draw "roundrectangle 36,34 104,132 32,32" \
  -fill none -draw "line 70,36 70,74" -draw "line 38,74 102,74" \
  -draw "path 'M 70,34 C 70,14 92,18 96,6'"

# The pen: a pencil from the top right down to its point at the bottom left.
icon Schreib \
  -fill '#FFD23C' -draw "polygon 104,12 128,36 52,112 28,88" \
  -fill '#F0C8A0' -draw "polygon 28,88 52,112 14,126" \
  -fill '#303030' -draw "polygon 14,126 22,104 36,118" \
  -fill '#FF8C8C' -draw "polygon 104,12 128,36 136,28 112,4"
echo "wrote $out"
