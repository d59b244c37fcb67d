/*
 * Encodes test images with giflib, libjpeg and libtiff themselves, so that decoders can be checked
 * against files those libraries produced. GIF and JPEG come back as bytes in memory, while TIFF
 * goes to a path. Each encoder sets its header fields before the first pixel and has to finish or
 * close before its result is complete. A failed library call that goes through Check throws
 * std::runtime_error naming the step.
 */
#include "library_encoders.h"

#include <gif_lib.h>
#include <jpeglib.h>
#include <tiffio.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace morvane::imagekit::testing {
namespace {

// giflib passes encoded bytes here in pieces; UserData is the vector whose address EncodeGif gave
// to EGifOpen. Returning the full length tells giflib that the write succeeded.
int WriteGifBytes(GifFileType* gif, const GifByteType* data, int length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
  out->insert(out->end(), data, data + length);
  return length;
}

void Check(bool ok, const char* what) {
  if (!ok) {
    throw std::runtime_error(what);
  }
}

// Yields the rows, counted from the top, in the order an interlaced GIF stores them. Height 9
// gives 0 8, then 4, then 2 6, then 1 3 5 7; a pass whose start is not below the height adds
// nothing.
std::vector<int> InterlacedRows(int height) {
  std::vector<int> rows;
  const int starts[] = {0, 4, 2, 1};
  const int steps[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass) {
    for (int y = starts[pass]; y < height; y += steps[pass]) {
      rows.push_back(y);
    }
  }
  return rows;
}

}  // namespace

std::vector<std::uint8_t> EncodeGif(int screenWidth, int screenHeight,
                                    const std::vector<Rgb>& table, const GifFrame& frame,
                                    int transparentIndex) {
  std::vector<std::uint8_t> out;
  GifFileType* gif = EGifOpen(&out, WriteGifBytes, nullptr);
  Check(gif != nullptr, "EGifOpen");
  std::vector<GifColorType> colours;
  for (const Rgb& c : table) {
    colours.push_back(GifColorType{c.r, c.g, c.b});
  }
  ColorMapObject* map = GifMakeMapObject(static_cast<int>(colours.size()), colours.data());
  // The version stamp goes out with the screen descriptor, so 89a, which the transparency
  // extension belongs to, has to be chosen first.
  EGifSetGifVersion(gif, true);
  Check(EGifPutScreenDesc(gif, screenWidth, screenHeight, 8, 0, map) == GIF_OK, "screen");
  if (transparentIndex >= 0) {
    const GifByteType control[] = {1, 0, 0, static_cast<GifByteType>(transparentIndex)};
    Check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control) == GIF_OK, "extension");
  }
  Check(EGifPutImageDesc(gif, frame.left, frame.top, frame.width, frame.height, frame.interlaced,
                         nullptr) == GIF_OK,
        "image");
  std::vector<int> rows;
  for (int y = 0; y < frame.height; ++y) {
    rows.push_back(y);
  }
  // giflib stores lines in the order it gets them, even with the interlace flag set, so the
  // reordering is done here.
  for (const int y : frame.interlaced ? InterlacedRows(frame.height) : rows) {
    std::vector<GifPixelType> line(frame.indices.begin() + y * frame.width,
                                   frame.indices.begin() + (y + 1) * frame.width);
    Check(EGifPutLine(gif, line.data(), frame.width) == GIF_OK, "line");
  }
  Check(EGifCloseFile(gif, nullptr) == GIF_OK, "close");
  // EGifPutScreenDesc made its own copy of the map, so this one is still ours to free.
  GifFreeMapObject(map);
  return out;
}

std::vector<std::uint8_t> EncodeJpeg(const Picture& picture, int quality, bool grey) {
  jpeg_compress_struct encoder{};
  jpeg_error_mgr errors{};
  encoder.err = jpeg_std_error(&errors);
  jpeg_create_compress(&encoder);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // With a null buffer libjpeg allocates the output with malloc; it belongs to the caller, hence
  // the free below.
  jpeg_mem_dest(&encoder, &buffer, &size);
  encoder.image_width = static_cast<JDIMENSION>(picture.Width());
  encoder.image_height = static_cast<JDIMENSION>(picture.Height());
  encoder.input_components = grey ? 1 : 3;
  encoder.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&encoder);
  jpeg_set_quality(&encoder, quality, TRUE);
  jpeg_start_compress(&encoder, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(picture.Width()) * 3);
  // Picture rows count from the bottom while JPEG takes the top row first, so y runs downwards.
  for (int y = picture.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Rgb c = picture.PixelColour(x, y);
      if (grey) {
        row[static_cast<std::size_t>(x)] = c.g;
      } else {
        row[3 * static_cast<std::size_t>(x)] = c.r;
        row[3 * static_cast<std::size_t>(x) + 1] = c.g;
        row[3 * static_cast<std::size_t>(x) + 2] = c.b;
      }
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&encoder, rows, 1);
  }
  jpeg_finish_compress(&encoder);
  std::vector<std::uint8_t> out(buffer, buffer + size);
  jpeg_destroy_compress(&encoder);
  std::free(buffer);
  return out;
}

void WriteTiff(const std::filesystem::path& path, const TiffImage& image) {
  TIFF* tiff = TIFFOpen(path.c_str(), "w");
  Check(tiff != nullptr, "TIFFOpen");
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, image.width);
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, image.height);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, image.samplesPerPixel);
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, image.bitsPerSample);
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
  TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, image.height);
  if (!image.colourMap.empty()) {
    const std::size_t entries = image.colourMap.size() / 3;
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_PALETTE);
    // libtiff takes the length of each of the three arrays from BITSPERSAMPLE, which must
    // therefore be set already. Four bits need 48 values: red from 0, green from 16, blue from 32.
    TIFFSetField(tiff, TIFFTAG_COLORMAP, image.colourMap.data(), image.colourMap.data() + entries,
                 image.colourMap.data() + 2 * entries);
  } else {
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  }
  if (image.samplesPerPixel == 2 || image.samplesPerPixel == 4) {
    const std::uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
    TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, extra);
  }
  std::vector<std::uint8_t> data = image.data;
  Check(TIFFWriteEncodedStrip(tiff, 0, data.data(), static_cast<tmsize_t>(data.size())) >= 0,
        "strip");
  TIFFClose(tiff);
}

}  // namespace morvane::imagekit::testing
