#!/bin/sh
# Draws the prosign pictures of data/: the two letters of the prosign with the bar over them, as
# the prosigns are written. Each picture holds two images side by side, the key's normal look and
# its disabled look (grey), as the keys show glyphs of two images.
#   KA.BMP SK.BMP BK.BMP AS.BMP  the sign keys of the keyboard (30 x 30): images of 26 x 20
#   KA2.BMP SK2.BMP              the big new-character buttons (70 x 70): images of 60 x 48
# The background is the light button face; it is also the picture's bottom-left pixel, the colour
# a glyph loader treats as transparent. 24-bit BMP without colour-space header.
# Usage: tools/make_pictures.sh [DATA_DIR]   (needs ImageMagick's convert and fonts-liberation)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
data=${1:-$here/data}
font=/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
face='#F0F0F0'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# image OUT WIDTH HEIGHT POINTSIZE BAR_TOP BAR_HEIGHT BAR_INSET TEXT_DROP COLOUR LETTERS
image() {
  convert -size "$2x$3" "xc:$face" -font "$font" -pointsize "$4" -fill "$9" \
    -gravity south -annotate "+0+$8" "${10}" \
    -draw "rectangle $7,$5 $(($2 - 1 - $7)),$(($5 + $6 - 1))" "$1"
}

# picture NAME LETTERS WIDTH HEIGHT POINTSIZE BAR_TOP BAR_HEIGHT BAR_INSET TEXT_DROP
picture() {
  image "$work/on.png" "$3" "$4" "$5" "$6" "$7" "$8" "$9" black "$2"
  image "$work/off.png" "$3" "$4" "$5" "$6" "$7" "$8" "$9" '#808080' "$2"
  convert "$work/on.png" "$work/off.png" +append -type TrueColor "BMP3:$data/$1"
}

for sign in KA SK BK AS; do
  picture "$sign.BMP" "$sign" 26 20 13 3 2 3 1
done
for sign in KA SK; do
  picture "${sign}2.BMP" "$sign" 60 48 32 6 4 5 3
done
