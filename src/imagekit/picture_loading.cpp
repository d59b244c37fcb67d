/*
 * Finds out what format some bytes are in and decodes them, from memory or from a file.
 * PlausibleFormats lists the candidates, and DecodeUnlessOutOfMemory tries the hint and then those
 * candidates until one yields a picture. Unreadable data comes out as an empty result, while
 * running out of memory travels on as an exception, so that TryLoadPicture can report it
 * separately and DecodePicture can turn it into an empty result too. The other loading functions
 * are thin layers over these.
 */
#include "imagekit/picture_loading.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/regular_file.h"
#include "imagekit/bmp_decoder.h"
#include "imagekit/colour_conversion.h"
#include "imagekit/gif_decoder.h"
#include "imagekit/ico_decoder.h"
#include "imagekit/jpeg2000_decoder.h"
#include "imagekit/jpeg_decoder.h"
#include "imagekit/pcx_decoder.h"
#include "imagekit/png_decoder.h"
#include "imagekit/svg_renderer.h"
#include "imagekit/svg_sniffing.h"
#include "imagekit/tga_decoder.h"
#include "imagekit/tiff_decoder.h"
#include "imagekit/wbmp_decoder.h"
#include "imagekit/wmf_decoder.h"

namespace morvane::imagekit {
namespace {

// Larger files than this are refused without reading: no picture within the limits needs more.
constexpr std::uintmax_t kMaxFileSize = std::uintmax_t{512} * 1024 * 1024;

struct Signature {
  PictureFormat format;
  std::vector<std::uint8_t> bytes;
};

// No two of these signatures can match the same data, so their order among themselves does not
// matter. An added one that is the beginning of another would change that.
const std::array<Signature, 14>& Signatures() {
  static const std::array<Signature, 14> signatures{{
      {PictureFormat::Png, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}},
      {PictureFormat::Gif, {'G', 'I', 'F', '8'}},
      {PictureFormat::Jpeg, {0xFF, 0xD8, 0xFF}},
      {PictureFormat::Bmp, {'B', 'M'}},
      {PictureFormat::Tiff, {'I', 'I', 42, 0}},
      {PictureFormat::Tiff, {'M', 'M', 0, 42}},
      {PictureFormat::Tiff, {'I', 'I', 43, 0}},  // BigTIFF
      {PictureFormat::Tiff, {'M', 'M', 0, 43}},
      {PictureFormat::Ico, {0, 0, 1, 0}},
      {PictureFormat::Ico, {0, 0, 2, 0}},
      {PictureFormat::Jpeg2000, {0, 0, 0, 0x0C, 'j', 'P', ' ', ' '}},
      {PictureFormat::Jpeg2000, {0xFF, 0x4F, 0xFF, 0x51}},
      {PictureFormat::Wmf, {0xD7, 0xCD, 0xC6, 0x9A}},  // placeable metafile
      {PictureFormat::Wmf, {1, 0, 9, 0}},              // memory metafile header
  }};
  return signatures;
}

ByteSpan AsBytes(const std::string& bytes) {
  // The span only views the string, which must outlive it and stay unchanged meanwhile.
  return ByteSpan(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

bool Matches(ByteSpan data, const std::vector<std::uint8_t>& bytes) {
  // The size is compared first, because std::equal would otherwise read past the end of data
  // shorter than the signature.
  return data.size() >= bytes.size() && std::equal(bytes.begin(), bytes.end(), data.begin());
}

// Passes the data to the decoder of one format; the cell matters to SVG alone. The switch has no
// default, so that a compiler can warn when a new PictureFormat has no case here.
std::optional<Picture> Decode(PictureFormat format, ByteSpan data, std::optional<PixelSize> cell) {
  switch (format) {
    case PictureFormat::Bmp:
      return DecodeBmp(data);
    case PictureFormat::Gif:
      return DecodeGif(data);
    case PictureFormat::Jpeg:
      return DecodeJpeg(data);
    case PictureFormat::Png:
      return DecodePng(data);
    case PictureFormat::Tiff:
      return DecodeTiff(data);
    case PictureFormat::Ico:
      return DecodeIco(data);
    case PictureFormat::Tga:
      return DecodeTga(data);
    case PictureFormat::Pcx:
      return DecodePcx(data);
    case PictureFormat::Wbmp:
      return DecodeWbmp(data);
    case PictureFormat::Wmf:
      return DecodeWmf(data);
    case PictureFormat::Jpeg2000:
      return DecodeJpeg2000(data);
    case PictureFormat::Svg:
      return cell ? RenderSvg(data, cell->width, cell->height) : DecodeSvg(data);
  }
  return std::nullopt;
}

// Every format whose signature or header fits, strongest evidence first: a TGA file may begin
// like an icon directory, so a failed decode moves on to the next candidate.
std::vector<PictureFormat> PlausibleFormats(ByteSpan data) {
  std::vector<PictureFormat> formats;
  for (const Signature& signature : Signatures()) {
    if (Matches(data, signature.bytes)) {
      formats.push_back(signature.format);
    }
  }
  if (LooksLikeSvg(data)) {
    formats.push_back(PictureFormat::Svg);
  }
  // Three loosely checked header bytes are weaker evidence than a signature, so PCX comes after
  // the formats above. The size test must stay in front of the indexing.
  if (data.size() > 2 && data[0] == 0x0A && data[1] <= 5 && data[2] <= 1) {
    formats.push_back(PictureFormat::Pcx);
  }
  // An uncompressed true-colour TGA without an ID field begins 0, 0, 2, 0, which also matches an
  // Ico signature. Ico is then listed first, and Tga gets its turn when DecodeIco returns nothing.
  if (LooksLikeTga(data)) {
    formats.push_back(PictureFormat::Tga);
  }
  if (LooksLikeWbmp(data)) {
    formats.push_back(PictureFormat::Wbmp);
  }
  return formats;
}

// DecodePicture, but for running out of memory, which it throws.
std::optional<Picture> DecodeUnlessOutOfMemory(ByteSpan data, std::optional<PictureFormat> hint,
                                               std::optional<PixelSize> cell) {
  try {
    if (hint) {
      if (std::optional<Picture> picture = Decode(*hint, data, cell)) {
        return picture;
      }
    }
    for (const PictureFormat format : PlausibleFormats(data)) {
      // The hinted format has already failed above. An absent hint equals no format, so then
      // nothing is skipped.
      if (format == hint) {
        continue;
      }
      if (std::optional<Picture> picture = Decode(format, data, cell)) {
        return picture;
      }
    }
    return std::nullopt;
  } catch (const std::bad_alloc&) {
    // This handler must stay before the next one: std::bad_alloc is itself a std::exception and
    // would otherwise end as an ordinary unreadable picture.
    throw;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<PictureFormat> DetectFormat(ByteSpan data) {
  const std::vector<PictureFormat> formats = PlausibleFormats(data);
  // The first candidate is reported without decoding anything, so DecodePicture may still settle
  // on a later one.
  return formats.empty() ? std::nullopt : std::optional(formats.front());
}

std::optional<Picture> DecodePicture(ByteSpan data, std::optional<PictureFormat> hint,
                                     std::optional<PixelSize> cell) {
  try {
    return DecodeUnlessOutOfMemory(data, hint, cell);
  } catch (const std::bad_alloc&) {
    // Other standard exceptions have already become an empty result inside the call, which leaves
    // only this one to handle.
    return std::nullopt;
  }
}

PictureLoad TryLoadPicture(const std::filesystem::path& path, std::optional<PictureFormat> hint,
                           std::optional<PixelSize> cell) {
  try {
    std::string bytes;
    // The empty result has outOfMemory false, which tells the caller that the file was at fault.
    if (!ReadRegularFile(path, bytes, kMaxFileSize)) return {};
    // The bytes stay alive in this scope through both the decoding and the SVG check below.
    const ByteSpan data = AsBytes(bytes);
    PictureLoad load{DecodeUnlessOutOfMemory(data, hint, cell), false, {}};
    // Checked only after decoding gave nothing, so a picture that did load never carries this
    // text.
    if (!load.picture && LooksLikeSvg(data)) load.unreadFormat = SvgUnavailableText();
    return load;
  } catch (const std::bad_alloc&) {
    // Covers memory that ran out while reading the file as well as while decoding it.
    return {std::nullopt, true, {}};
  } catch (const std::exception&) {
    return {};  // a read error, not a regular file, too large
  }
}

std::optional<Picture> LoadPicture(const std::filesystem::path& path,
                                   std::optional<PictureFormat> hint,
                                   std::optional<PixelSize> cell) {
  return TryLoadPicture(path, hint, cell).picture;
}

std::optional<Picture> LoadPicture24(const std::filesystem::path& path, Rgb background,
                                     std::optional<PictureFormat> hint,
                                     std::optional<PixelSize> cell) {
  std::optional<Picture> picture = LoadPicture(path, hint, cell);
  if (!picture) return std::nullopt;
  // The loaded picture is not needed again, so it is moved rather than copied.
  return ConvertTo24(std::move(*picture), background);
}

std::optional<PictureFormat> DetectFileFormat(const std::filesystem::path& path) {
  try {
    std::string bytes;
    // The whole file is read, under the same size limit as for loading, although only its format
    // is wanted.
    if (!ReadRegularFile(path, bytes, kMaxFileSize)) return std::nullopt;
    return DetectFormat(AsBytes(bytes));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace morvane::imagekit
