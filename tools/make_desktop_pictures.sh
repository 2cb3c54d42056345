#!/bin/sh
# Draws the pictures of the program's desktop look:
#   data/fk.jpg                       the about box's picture (444 x 237): a straight Morse key on
#                                     a desk under a light sky, with the keyed tone of "VELU" as a
#                                     trace across the sky. The top stays light for the blue and
#                                     teal lines of the box, the bottom dark for its aqua lines.
#   desktop/icons/NxN/velu-mtk.png    the program's icon in the sizes of the desktop's icon theme:
#                                     a dit and a dah over the envelope of their tone (installed
#                                     under the program's desktop id).
# Usage: tools/make_desktop_pictures.sh   (needs ImageMagick's convert and awk)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The keyed tone of V E L U (...- . .-.. ..-) as a polyline: a dit is 6 px, a dah 18, the gap
# inside a character 6, between characters 18; the tone is a sine of 3 px period whose amplitude
# rises and falls over 2 px at each edge, drawn about the line y = MID.
trace() {
  awk -v left=22 -v mid=88 -v amp=11 'BEGIN {
    code = "...- . .-.. ..-"; x = left; n = 0
    for (i = 1; i <= length(code); i++) {
      c = substr(code, i, 1)
      if (c == " ") { x += 12; continue }
      len = (c == ".") ? 6 : 18
      for (t = 0; t <= len; t += 0.25) {
        ramp = t < 2 ? t / 2 : (len - t < 2 ? (len - t) / 2 : 1)
        px[n] = x + t; py[n] = mid - amp * ramp * sin(2 * 3.14159265 * t / 3); n++
      }
      x += len + 6
      px[n] = x; py[n] = mid; n++
    }
    printf "polyline %d,%d", left - 10, mid
    for (k = 0; k < n; k++) printf " %.2f,%.2f", px[k] * 1.6 - left * 0.6, py[k]
    printf " %d,%d\n", 430, mid
  }'
}

# The about box's picture.
convert -size 444x120 gradient:'#F7FBFF-#C9DDF2' "$work/sky.png"
convert -size 444x117 gradient:'#4A2E1A-#140B05' "$work/desk.png"
convert "$work/sky.png" "$work/desk.png" -append \
  -fill none -stroke '#9FB6CF' -strokewidth 1 -draw "line 12,88 432,88" \
  -stroke '#B00020' -strokewidth 1.6 -draw "$(trace)" \
  -stroke none -fill '#5C3A22' -draw "rectangle 0,120 443,123" \
  -fill '#0E0E0E' -draw "roundrectangle 282,148 434,162 4,4" \
  -fill '#2A2A2A' -draw "rectangle 290,162 300,166 rectangle 416,162 426,166" \
  -fill '#C0C0C0' -draw "rectangle 318,139 323,148" \
  -fill '#A8781A' -draw "rectangle 354,121 368,148" -draw "rectangle 408,127 416,148" \
  -fill '#D9A520' -stroke '#8C6510' -strokewidth 1 \
  -draw "polygon 298,128 430,121 430,127 298,134" \
  -stroke none -fill '#F2D27A' -draw "circle 361,127 361,121" \
  -fill '#6E6E6E' -draw "rectangle 302,120 308,130" \
  -fill '#111111' -draw "ellipse 305,114 17,8 0,360" \
  -fill '#3C3C3C' -draw "ellipse 300,111 7,2 0,360" \
  -fill none -stroke '#202020' -strokewidth 3 -draw "bezier 434,156 440,160 441,172 444,180" \
  -quality 90 "$here/data/fk.jpg"

# The icon, drawn large and scaled down to every size.
convert -size 512x512 xc:none \
  -fill '#800080' -stroke '#4D004D' -strokewidth 16 -draw "roundrectangle 24,24 488,488 80,80" \
  -stroke none -fill '#FFD23F' -draw "circle 150,200 150,258" \
  -draw "roundrectangle 232,142 420,258 56,56" \
  -fill none -stroke '#FFFFFF' -strokewidth 22 -draw "stroke-linejoin round stroke-linecap round path 'M 60,390 L92,390 L92,330 L208,330 L208,390 L232,390 L232,330 L420,330 L420,390 L452,390'" \
  "$work/icon.png"
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "$here/desktop/icons/${size}x${size}"
  convert "$work/icon.png" -filter Lanczos -resize "${size}x${size}" -strip \
    "PNG32:$here/desktop/icons/${size}x${size}/velu-mtk.png"
done
