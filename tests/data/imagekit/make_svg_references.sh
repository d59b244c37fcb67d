#!/usr/bin/env bash
# Writes the reference renderings of emblem.svg that the SVG renderer's test compares with, by
# rsvg-convert (Debian's librsvg2-bin), apart from our code. The drawing's 30 x 24 viewBox is
# fitted into each page by hand: scaled to the page's width (the narrower fit at every size here)
# and moved down by half of the height left over.
set -euo pipefail
cd "$(dirname "$0")"
# page width, page height, drawn height (width x 24 / 30), top ((page height - drawn height) / 2)
while read -r width height drawn top; do
  rsvg-convert --page-width "$width" --page-height "$height" -w "$width" -h "$drawn" \
    --top "$top" emblem.svg -o "emblem_${width}x${height}.png"
done <<'SIZES'
16 15 12.8 1.1
24 24 19.2 2.4
32 32 25.6 3.2
48 48 38.4 4.8
SIZES
