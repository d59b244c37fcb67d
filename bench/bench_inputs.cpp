/*
 * Generates the benchmark inputs and writes them to disk: a resource script with its header and
 * toolbar strip, a photo-like picture, and a folder of PNG icons. Nothing is random; even the
 * grain of the photo is hashed from the pixel's coordinates. For a project the script text is
 * built first, because it settles how many dialog pages fit, and that number is handed on to the
 * header so that both name the same symbols. A text or picture that cannot be written is thrown as
 * a runtime_error, and files written before it stay on disk.
 */
#include "bench_inputs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "imagekit/bmp_writer.h"
#include "imagekit/png_writer.h"

namespace fs = std::filesystem;

namespace morvane::bench {

using imagekit::Picture;
using imagekit::Rgb;

namespace {

constexpr Rgb kButtonFace{192, 192, 192};

// Indexed modulo the size by both DrawGlyph and WriteIconFolder, so adding or reordering entries
// changes the pixels of strips and icons alike. No entry equals kButtonFace, which keeps each
// glyph visible on the strip.
constexpr std::array<Rgb, 12> kGlyphColours{{{0, 0, 0},
                                             {128, 0, 0},
                                             {0, 128, 0},
                                             {128, 128, 0},
                                             {0, 0, 128},
                                             {128, 0, 128},
                                             {0, 128, 128},
                                             {255, 0, 0},
                                             {0, 255, 0},
                                             {255, 255, 0},
                                             {0, 0, 255},
                                             {255, 255, 255}}};

std::uint8_t Clamped(double value) {
  // The clamp must come before the cast, since converting a double outside the target's range is
  // undefined. Fractions are cut off, not rounded: 127.5 becomes 127.
  return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
}

// Grain in -8..8, the same for the same pixel.
int Grain(int x, int y) {
  // Unsigned arithmetic, so the products may wrap without undefined behaviour.
  std::uint32_t h =
      static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // The remainder is 0..16. It is made signed before 8 is taken off, otherwise small remainders
  // would wrap to huge values.
  return static_cast<int>(h % 17) - 8;
}

// Lines ending CR LF, counted.
class ScriptText {
 public:
  // The text must hold no line break of its own, or Lines() falls behind and the script misses its
  // requested length.
  void Line(const std::string& text = {}) {
    m_text += text;
    m_text += "\r\n";
    ++m_lines;
  }
  int Lines() const { return m_lines; }
  const std::string& Text() const { return m_text; }

 private:
  std::string m_text;
  int m_lines = 0;
};

std::string Define(const std::string& name, int value) {
  std::string line = "#define " + name;
  // Values start at column 40, and a longer name still gets one space: "#define IDR_MAINFRAME" has
  // 21 characters and is padded with 19.
  line.resize(std::max<std::size_t>(line.size() + 1, 40), ' ');
  return line + std::to_string(value);
}

// ScriptOf and HeaderOf both take their names from here and from PageSymbol, so a symbol used in
// the script is the one the header defines.
std::string ButtonSymbol(int i) {
  return "ID_BUTTON_" + std::to_string(i);
}
std::string PageSymbol(int i) {
  return "IDD_PAGE_" + std::to_string(i);
}

// Pages count up from 200 and buttons from 32771, so the two ranges stay apart up to 32571 pages.
constexpr int kFirstPageValue = 200;
constexpr int kFirstCommandValue = 32771;
constexpr int kStringsPerPage = 4;

void Section(ScriptText& script, const std::string& title) {
  script.Line("/////////////////////////////////////////////////////////////////////////////");
  script.Line("//");
  script.Line("// " + title);
  script.Line("//");
  script.Line();
}

// One dialog and a few strings: 26 lines.
void Page(ScriptText& script, int page) {
  const std::string n = std::to_string(page);
  script.Line(PageSymbol(page) + " DIALOGEX 0, 0, 240, 120");
  script.Line("STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU");
  script.Line("CAPTION \"Page " + n + "\"");
  script.Line("FONT 8, \"MS Shell Dlg\", 400, 0, 0x1");
  script.Line("BEGIN");
  for (int row = 0; row < 4; ++row) {
    // Rows sit at y 7, 23, 39 and 55, above the push buttons at 99. The edit fields reuse ids
    // 1000..1003 in every dialog, as control ids need only be unique within one.
    const std::string y = std::to_string(7 + row * 16);
    script.Line("    LTEXT           \"Setting " + n + "." + std::to_string(row) +
                ":\",IDC_STATIC,7," + y + ",80,8");
    script.Line("    EDITTEXT        " + std::to_string(1000 + row) + ",90," + y +
                ",140,14,ES_AUTOHSCROLL");
  }
  script.Line("    DEFPUSHBUTTON   \"OK\",1,130,99,50,14");
  script.Line("    PUSHBUTTON      \"Cancel\",2,183,99,50,14");
  script.Line("END");
  script.Line();
  script.Line("STRINGTABLE");
  script.Line("BEGIN");
  for (int s = 0; s < kStringsPerPage; ++s) {
    // Gives each page its own block of ids, so no string is defined twice: page 0 has 1..4, page 1
    // has 5..8.
    const int id = 1 + page * kStringsPerPage + s;
    script.Line("    " + std::to_string(id) + "                    \"Text " + std::to_string(id) +
                " of the page " + n + "\"");
  }
  script.Line("END");
  script.Line();
}

constexpr int kPageLines = 26;
// The #endif, the rule and the blank line that end ScriptOf. The filler stops this many lines
// short, so this must change along with them.
constexpr int kClosingLines = 3;

// Rounds down, so the pages do not run past the requested length. With 200 lines wanted and 60
// passed in, 137 / 26 gives 5; a script already too long gives 0.
int PageCount(const ProjectShape& shape, int linesSoFar) {
  return std::max(0, (shape.scriptLines - linesSoFar - kClosingLines) / kPageLines);
}

std::string ScriptOf(const ProjectShape& shape, int& pages) {
  ScriptText script;
  script.Line("//Microsoft Visual C++ generated resource script.");
  script.Line("//");
  script.Line("#include \"resource.h\"");
  script.Line();
  script.Line("#define APSTUDIO_READONLY_SYMBOLS");
  script.Line("#include \"afxres.h\"");
  script.Line("#undef APSTUDIO_READONLY_SYMBOLS");
  script.Line();
  script.Line("#if !defined(AFX_RESOURCE_DLL) || defined(AFX_TARG_ENU)");
  script.Line("LANGUAGE 9, 1");
  script.Line();
  Section(script, "Bitmap");
  // The script itself needs a doubled backslash inside its quotes, hence four here. The path has
  // to match where WriteProject saves the strip.
  script.Line(std::string(kToolbarId) +
              "           BITMAP                  \"res\\\\toolbar.bmp\"");
  script.Line();
  Section(script, "Toolbar");
  script.Line(std::string(kToolbarId) + " TOOLBAR " + std::to_string(shape.buttonWidth) + ", " +
              std::to_string(shape.buttonHeight));
  script.Line("BEGIN");
  for (int i = 0; i < shape.buttons; ++i) {
    // A separator goes before buttons 8, 16, 24 and so on, never before the first.
    if (i > 0 && i % 8 == 0) script.Line("    SEPARATOR");
    script.Line("    BUTTON      " + ButtonSymbol(i));
  }
  script.Line("END");
  script.Line();
  Section(script, "Dialog");
  // Returned through the reference because HeaderOf must define exactly these pages.
  pages = PageCount(shape, script.Lines() + 5);
  // Comment lines then fill whatever room the pages leave. A shape with fewer lines than the
  // toolbar needs gets neither pages nor filler, and its script is simply longer than asked.
  for (int page = 0; page < pages; ++page) Page(script, page);
  while (script.Lines() < shape.scriptLines - kClosingLines) script.Line("//");
  script.Line("#endif");
  script.Line("/////////////////////////////////////////////////////////////////////////////");
  script.Line();
  return script.Text();
}

std::string HeaderOf(const ProjectShape& shape, int pages) {
  ScriptText header;
  header.Line("//{{NO_DEPENDENCIES}}");
  header.Line("// Microsoft Visual C++ generated include file.");
  header.Line("// Used by app.rc");
  header.Line("//");
  header.Line(Define(kToolbarId, 128));
  for (int page = 0; page < pages; ++page)
    header.Line(Define(PageSymbol(page), kFirstPageValue + page));
  for (int i = 0; i < shape.buttons; ++i)
    header.Line(Define(ButtonSymbol(i), kFirstCommandValue + i));
  header.Line();
  header.Line("// Next default values for new objects");
  header.Line("//");
  header.Line("#ifdef APSTUDIO_INVOKED");
  header.Line("#ifndef APSTUDIO_READONLY_SYMBOLS");
  // One past the last value used: three pages take 200..202, so this is 203. The 1004 below
  // likewise follows the edit fields' 1003.
  header.Line(Define("_APS_NEXT_RESOURCE_VALUE", kFirstPageValue + pages));
  header.Line(Define("_APS_NEXT_COMMAND_VALUE", kFirstCommandValue + shape.buttons));
  header.Line(Define("_APS_NEXT_CONTROL_VALUE", 1004));
  header.Line(Define("_APS_NEXT_SYMED_VALUE", 101));
  header.Line("#endif");
  header.Line("#endif");
  return header.Text();
}

void WriteText(const fs::path& path, const std::string& text) {
  // Binary mode keeps the CR LF pairs as they are; text mode on Windows would add a second CR.
  std::ofstream out(path, std::ios::binary);
  out << text;
  // Flushing first brings out errors that buffering would hide until the destructor, which cannot
  // report them. A failed open ends here too.
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

void DrawGlyph(Picture& strip, int button, int width, int height) {
  const Rgb colour = kGlyphColours[static_cast<std::size_t>(button) % kGlyphColours.size()];
  // The inset grows by one after each round of the 12 colours and returns to 1 after three rounds.
  // Button 13 gets colour 1 and inset 2, and in a strip of 16-pixel buttons starts at x 208.
  const int inset = 1 + button / static_cast<int>(kGlyphColours.size()) % 3;
  const int left = button * width;
  for (int y = inset; y < height - inset; ++y) {
    for (int x = inset; x < width - inset; ++x) {
      const bool frame =
          y == inset || y == height - inset - 1 || x == inset || x == width - inset - 1;
      const bool stroke = (x + y + button) % 5 == 0;
      if (frame || stroke) strip.SetPixelColour(left + x, y, colour);
    }
  }
}

}  // namespace

Picture ButtonStrip(int buttons, int buttonWidth, int buttonHeight) {
  Picture strip(buttons * buttonWidth, buttonHeight, 24);
  // The glyphs paint only their frame and strokes, so the grey has to be there before them.
  strip.Fill(kButtonFace);
  for (int i = 0; i < buttons; ++i) DrawGlyph(strip, i, buttonWidth, buttonHeight);
  return strip;
}

Picture PhotoPicture(int width, int height) {
  Picture picture(width, height, 24);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Integer divisions make a chequerboard of 256 x 384 tiles: (300, 100) gives 1 and +35,
      // (300, 400) gives 2 and -35. Green adds the step and blue subtracts it, so they jump in
      // opposite directions at a tile's border.
      const double edge = ((x / 256 + y / 384) % 2) ? 35 : -35;
      const int grain = Grain(x, y);
      picture.SetPixelColour(
          x, y,
          Rgb{Clamped(120 + 70 * std::sin(x / 97.0) + 40 * std::sin((x + y) / 53.0) + grain),
              Clamped(110 + 80 * std::cos(y / 71.0) + edge + grain),
              Clamped(255.0 * (x + y) / (width + height) + 30 * std::sin(x * y / 40000.0) - edge +
                      grain)});
    }
  }
  return picture;
}

// The strip is not checked against the shape; the caller must pass one that is buttons *
// buttonWidth wide and buttonHeight high.
void WriteProject(const fs::path& folder, const ProjectShape& shape, const Picture& strip) {
  fs::create_directories(folder / "res");
  int pages = 0;
  // Must run before HeaderOf, which reads the page count set here.
  WriteText(folder / kScriptName, ScriptOf(shape, pages));
  WriteText(folder / "resource.h", HeaderOf(shape, pages));
  if (!imagekit::SaveBmp(strip, folder / "res" / "toolbar.bmp")) {
    throw std::runtime_error("cannot write the strip in " + folder.string());
  }
}

void WriteResourceCompilerStub(const fs::path& folder) {
  fs::create_directories(folder);
  // A style or symbol newly used in Page has to be defined here as well.
  WriteText(folder / "afxres.h",
            "#define IDC_STATIC (-1)\r\n"
            "#define DS_SETFONT 0x40L\r\n"
            "#define DS_MODALFRAME 0x80L\r\n"
            "#define WS_POPUP 0x80000000L\r\n"
            "#define WS_CAPTION 0x00C00000L\r\n"
            "#define WS_SYSMENU 0x00080000L\r\n"
            "#define ES_AUTOHSCROLL 0x0080L\r\n");
}

void WriteIconFolder(const fs::path& folder, int count) {
  fs::create_directories(folder);
  for (int i = 0; i < count; ++i) {
    Picture icon(32, 32, 24);
    const Rgb colour = kGlyphColours[static_cast<std::size_t>(i) % kGlyphColours.size()];
    const double radius = 6 + i % 10;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        // The centre lies between pixels 15 and 16, which makes the disc symmetric.
        const double d = std::hypot(x - 15.5, y - 15.5);
        icon.SetPixelColour(x, y,
                            Rgb{colour.r, static_cast<std::uint8_t>((colour.g + x * 4) % 256),
                                static_cast<std::uint8_t>((colour.b + y * 4 + i) % 256)});
        // Opaque up to the radius, transparent from one pixel beyond, with a ramp between. For
        // radius 6, pixel (22, 15) is 6.52 away and gets alpha 122.
        icon.SetPixelAlpha(x, y, Clamped((radius + 1 - d) * 255));
      }
    }
    std::string name = std::to_string(i);
    // Pads to four digits, 7 becoming 0007. Longer numbers stay whole, and the test keeps the
    // unsigned subtraction from wrapping for them.
    name.insert(0, name.size() < 4 ? 4 - name.size() : 0, '0');
    if (!imagekit::SavePng(icon, folder / ("icon" + name + ".png"))) {
      throw std::runtime_error("cannot write the icons in " + folder.string());
    }
  }
}

}  // namespace morvane::bench
