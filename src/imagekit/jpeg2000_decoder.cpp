/*
 * Decodes JPEG 2000 data held in memory through OpenJPEG and converts the result to a bottom-up
 * 24-bit picture. DecodeJpeg2000 wraps the bytes in a Source, which the Read, Skip and Seek
 * callbacks share as the stream's cursor, then reads the header, checks the size, decodes, and
 * lets IsUsable vet the components. ToPicture relies on those checks: it calls Sample for each
 * component of each pixel without testing anything again. The OpenJPEG objects are held by
 * unique_ptr, so each early return frees them.
 */
#include "imagekit/jpeg2000_decoder.h"

#include <openjpeg.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace morvane::imagekit {
namespace {

// The cursor behind the stream callbacks. They keep position within 0..data.size(), so the
// subtraction in Read cannot wrap.
struct Source {
  ByteSpan data;
  std::size_t position = 0;
};

OPJ_SIZE_T Read(void* out, OPJ_SIZE_T length, void* user) {
  auto* source = static_cast<Source*>(user);
  const std::size_t count = std::min<std::size_t>(length, source->data.size() - source->position);
  // OpenJPEG takes -1, not 0, as the end of the data; a shorter read than asked for is fine.
  if (count == 0) {
    return static_cast<OPJ_SIZE_T>(-1);
  }
  std::memcpy(out, source->data.data() + source->position, count);
  source->position += count;
  return count;
}

OPJ_OFF_T Skip(OPJ_OFF_T length, void* user) {
  auto* source = static_cast<Source*>(user);
  const auto left = static_cast<OPJ_OFF_T>(source->data.size() - source->position);
  // Moves may go either way and stop at the ends: at position 10 of 100 bytes, a skip of 200 moves
  // 90 and a skip of -20 moves -10.
  const OPJ_OFF_T count =
      std::clamp<OPJ_OFF_T>(length, -static_cast<OPJ_OFF_T>(source->position), left);
  source->position = static_cast<std::size_t>(static_cast<OPJ_OFF_T>(source->position) + count);
  return count;
}

OPJ_BOOL Seek(OPJ_OFF_T offset, void* user) {
  auto* source = static_cast<Source*>(user);
  // An offset equal to the size is valid and puts the cursor at the end, where the next Read
  // reports the end of the data.
  if (offset < 0 || static_cast<std::uint64_t>(offset) > source->data.size()) {
    return OPJ_FALSE;
  }
  source->position = static_cast<std::size_t>(offset);
  return OPJ_TRUE;
}

void Quiet(const char*, void*) {}

struct StreamFree {
  void operator()(opj_stream_t* stream) const { opj_stream_destroy(stream); }
};
struct CodecFree {
  void operator()(opj_codec_t* codec) const { opj_destroy_codec(codec); }
};
struct ImageFree {
  void operator()(opj_image_t* image) const { opj_image_destroy(image); }
};

// The stream keeps a pointer to source, which must therefore outlive it. The null free function
// leaves ownership with the caller.
std::unique_ptr<opj_stream_t, StreamFree> OpenStream(Source& source) {
  std::unique_ptr<opj_stream_t, StreamFree> stream(
      opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, OPJ_TRUE));
  opj_stream_set_read_function(stream.get(), Read);
  opj_stream_set_skip_function(stream.get(), Skip);
  opj_stream_set_seek_function(stream.get(), Seek);
  opj_stream_set_user_data(stream.get(), &source, nullptr);
  opj_stream_set_user_data_length(stream.get(), source.data.size());
  return stream;
}

std::unique_ptr<opj_codec_t, CodecFree> OpenCodec(ByteSpan file) {
  // A bare codestream starts with the marker FF 4F; anything else is handed to the JP2 codec,
  // which rejects what it cannot parse.
  const bool codestream = file.size() >= 2 && file[0] == 0xFF && file[1] == 0x4F;
  std::unique_ptr<opj_codec_t, CodecFree> codec(
      opj_create_decompress(codestream ? OPJ_CODEC_J2K : OPJ_CODEC_JP2));
  opj_set_error_handler(codec.get(), Quiet, nullptr);
  opj_set_warning_handler(codec.get(), Quiet, nullptr);
  opj_set_info_handler(codec.get(), Quiet, nullptr);
  opj_dparameters_t parameters;
  opj_set_default_decoder_parameters(&parameters);
  opj_setup_decoder(codec.get(), &parameters);
  return codec;
}

// Sample of a component at picture pixel (x, y from the top), scaled to 0..255.
int Sample(const opj_image_comp_t& component, int x, int y, int width, int height) {
  // A component may be smaller than the picture, as subsampled chroma is: with a width of 100 and
  // a component 50 wide, x = 99 reads column 49. The 64-bit product keeps large sizes from
  // overflowing.
  const auto cx = static_cast<std::size_t>(static_cast<std::int64_t>(x) * component.w / width);
  const auto cy = static_cast<std::size_t>(static_cast<std::int64_t>(y) * component.h / height);
  const std::int64_t maximum = (std::int64_t{1} << component.prec) - 1;
  std::int64_t value = component.data[cy * component.w + cx];
  // Signed samples are centred on zero; adding half the range makes them start at 0, so -128 at 8
  // bits becomes 0.
  if (component.sgnd != 0) {
    value += std::int64_t{1} << (component.prec - 1);
  }
  // Adding maximum / 2 rounds to nearest: a 12-bit 2048 gives (2048 * 255 + 2047) / 4095 = 128.
  return static_cast<int>((std::clamp<std::int64_t>(value, 0, maximum) * 255 + maximum / 2) /
                          maximum);
}

std::uint8_t Clamp(double value) {
  return static_cast<std::uint8_t>(std::clamp(value + 0.5, 0.0, 255.0));
}

// Full-range YCbCr with chroma centred on 128: y 100, cb 128, cr 228 gives red 240, green 29, blue
// 100.
Rgb FromYcc(int y, int cb, int cr) {
  return Rgb{Clamp(y + 1.402 * (cr - 128)),
             Clamp(y - 0.344136 * (cb - 128) - 0.714136 * (cr - 128)),
             Clamp(y + 1.772 * (cb - 128))};
}

bool IsUsable(const opj_image_t& image) {
  if (image.numcomps == 0 || image.comps == nullptr) {
    return false;
  }
  for (OPJ_UINT32 i = 0; i < image.numcomps; ++i) {
    const opj_image_comp_t& c = image.comps[i];
    // Sample depends on these limits: a precision of 0 would make its maximum 0 and divide by it,
    // and an empty component has no sample to index.
    if (c.data == nullptr || c.w == 0 || c.h == 0 || c.prec == 0 || c.prec > 31) {
      return false;
    }
  }
  return true;
}

Picture ToPicture(const opj_image_t& image, int width, int height) {
  // One or two components are grey, three or four are colour; the one left over, at index colours,
  // is the alpha.
  const int colours = image.numcomps >= 3 ? 3 : 1;
  const bool alpha = static_cast<int>(image.numcomps) > colours;
  const bool ycc = colours == 3 && image.color_space == OPJ_CLRSPC_SYCC;
  Picture picture(width, height, 24);
  if (alpha) {
    picture.EnableAlpha();
  }
  for (int row = 0; row < height; ++row) {
    // OpenJPEG's rows run from the top, Picture's from the bottom.
    const int y = height - 1 - row;
    for (int x = 0; x < width; ++x) {
      const auto sample = [&](int c) { return Sample(image.comps[c], x, row, width, height); };
      const int first = sample(0);
      const int second = colours == 3 ? sample(1) : first;
      const int third = colours == 3 ? sample(2) : first;
      const auto byte = [](int v) { return static_cast<std::uint8_t>(v); };
      picture.SetPixelColour(
          x, y, ycc ? FromYcc(first, second, third) : Rgb{byte(first), byte(second), byte(third)});
      if (alpha) {
        picture.AlphaRow(y)[x] = byte(sample(colours));
      }
    }
  }
  return picture;
}

}  // namespace

std::optional<Picture> DecodeJpeg2000(ByteSpan file) {
  Source source{file};
  const auto stream = OpenStream(source);
  const auto codec = OpenCodec(file);
  opj_image_t* raw = nullptr;
  if (!stream || !codec || !opj_read_header(stream.get(), codec.get(), &raw)) {
    // No unique_ptr owns raw yet, so it is freed here; opj_image_destroy accepts null.
    opj_image_destroy(raw);
    return std::nullopt;
  }
  const std::unique_ptr<opj_image_t, ImageFree> image(raw);
  // The corners are unsigned 32-bit values. Subtracting in 64 bits turns a reversed pair into a
  // negative size, which IsAcceptableSize refuses, instead of a huge one.
  const std::int64_t width = std::int64_t{image->x1} - image->x0;
  const std::int64_t height = std::int64_t{image->y1} - image->y0;
  // Each component is decoded in full: more than grey, colour and alpha need is refused first.
  if (!IsAcceptableSize(width, height) || image->numcomps > 4 ||
      !opj_decode(codec.get(), stream.get(), image.get()) ||
      !opj_end_decompress(codec.get(), stream.get()) || !IsUsable(*image)) {
    return std::nullopt;
  }
  return ToPicture(*image, static_cast<int>(width), static_cast<int>(height));
}

}  // namespace morvane::imagekit
