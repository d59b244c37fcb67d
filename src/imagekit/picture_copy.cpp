/*
 * Cuts, pastes and centres pictures pixel by pixel. Each function first reduces its rectangle to
 * the part that exists in the pictures, so that the loops need no bounds checks. CentredOnCanvas
 * builds on PastePicture, which moves colours only, and therefore carries the alpha plane over
 * itself.
 */
#include "imagekit/picture_copy.h"

#include <algorithm>

namespace morvane::imagekit {

Picture CopyRect(const Picture& picture, int x, int y, int width, int height) {
  const int left = std::clamp(x, 0, picture.Width());
  const int bottom = std::clamp(y, 0, picture.Height());
  // Measured from the x asked for, not from the clamped left: with x = -2 and width 5 the columns
  // 0 to 2 remain. The lower bound left keeps the size from going negative, which the Picture
  // constructor would refuse.
  const int right = std::clamp(x + std::max(width, 0), left, picture.Width());
  const int top = std::clamp(y + std::max(height, 0), bottom, picture.Height());
  Picture result(right - left, top - bottom, picture.BitsPerPixel());
  result.SetColourTable(picture.ColourTable());
  if (picture.HasAlpha()) {
    result.EnableAlpha();
  }
  for (int row = 0; row < result.Height(); ++row) {
    for (int column = 0; column < result.Width(); ++column) {
      if (picture.IsIndexed()) {
        // Copying the index avoids a table search and keeps apart entries that have the same
        // colour.
        result.SetPixelIndex(column, row, picture.PixelIndex(left + column, bottom + row));
      } else {
        result.SetPixelColour(column, row, picture.PixelColour(left + column, bottom + row));
      }
      if (picture.HasAlpha()) {
        result.AlphaRow(row)[column] = picture.AlphaRow(bottom + row)[left + column];
      }
    }
  }
  return result;
}

void PastePicture(Picture& target, int x, int y, const Picture& source) {
  // A source 10 wide pasted at x = -3 onto a target 5 wide copies its columns 3 to 7, which land
  // on 0 to 4.
  const int firstColumn = std::max(0, -x);
  const int lastColumn = std::min(source.Width(), target.Width() - x);
  const int firstRow = std::max(0, -y);
  const int lastRow = std::min(source.Height(), target.Height() - y);
  for (int row = firstRow; row < lastRow; ++row) {
    for (int column = firstColumn; column < lastColumn; ++column) {
      target.SetPixelColour(x + column, y + row, source.PixelColour(column, row));
    }
  }
}

Picture CentredOnCanvas(const Picture& picture, int width, int height, Rgb background) {
  const int canvasWidth = std::max(width, picture.Width());
  const int canvasHeight = std::max(height, picture.Height());
  if (canvasWidth == picture.Width() && canvasHeight == picture.Height()) return picture;
  Picture canvas(canvasWidth, canvasHeight, 24);
  canvas.Fill(background);
  // Rows count from the bottom: an odd row left over goes below the picture.
  const int x = (canvasWidth - picture.Width()) / 2;
  // With 5 spare rows, y = 5 - 2 = 3: three rows below the picture and two above.
  const int y = canvasHeight - picture.Height() - (canvasHeight - picture.Height()) / 2;
  PastePicture(canvas, x, y, picture);
  if (!picture.HasAlpha()) return canvas;
  canvas.EnableAlpha();
  for (int row = 0; row < canvasHeight; ++row) {
    std::uint8_t* alpha = canvas.AlphaRow(row);
    // EnableAlpha made the row opaque; it is cleared first so that the border stays transparent
    // around the copied part.
    std::fill(alpha, alpha + canvasWidth, std::uint8_t{0});
    if (row >= y && row < y + picture.Height()) {
      std::copy_n(picture.AlphaRow(row - y), picture.Width(), alpha + x);
    }
  }
  return canvas;
}

}  // namespace morvane::imagekit
