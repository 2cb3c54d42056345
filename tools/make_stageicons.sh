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

# The ear: the outer rim as a thick curve open to the left, the inner fold and the lobe.
icon Hoer \
  -fill '#FFD9A8' -draw "path 'M 50,22 C 100,0 132,40 110,78 C 98,98 92,100 88,118 C 84,136 52,136 46,112 L 64,106 C 68,118 76,116 76,104 C 78,88 96,76 98,58 C 102,30 70,24 58,40 Z'" \
  -fill none -strokewidth 6 -draw "path 'M 66,56 C 70,40 90,42 86,60 C 84,72 72,74 72,86'"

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
