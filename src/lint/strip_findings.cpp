/*
 * Checks the strip of each toolbar block: that it is named, present, readable and in an accepted
 * format, then that its size fits the buttons and its variants match it. AddBlockStrip takes these
 * steps in order and stops at the first that leaves nothing to measure, so a missing strip does
 * not also bring findings about its size. The strips were read into the view beforehand; only
 * variants are loaded here. StripPlace carries the block's context, so that the helpers word and
 * place their findings alike.
 */
#include "lint/strip_findings.h"

#include <algorithm>

#include "base/paths.h"
#include "bitmaps/strip_loading.h"
#include "imagekit/picture_loading.h"
#include "lint/check_codes.h"
#include "lint/finding_places.h"

namespace morvane::lint {

namespace {

// One block's strip as the findings name it.
struct StripPlace {
  // References into the view being checked, so a StripPlace must not be kept beyond it.
  const ProjectView& project;
  const ToolbarView& toolbar;
  const BlockView& view;

  std::string Name() const {
    return "the strip \"" + view.block.bitmapPath + "\" of " + toolbar.id;
  }
  Finding At(const std::string& code, std::string text, std::string fix) const {
    // Points at the BITMAP line in the script, not into the picture. It needs a line above 0, so a
    // block without a BITMAP line is reported through HeaderPlace instead.
    return FindingOf({project.scriptPath, view.bitmapLine, 1}, code, toolbar.id, std::move(text),
                     std::move(fix));
  }
};

std::string Pixels(int count) {
  return CountOf(count, "pixel");
}

// Adds one finding for a strip that could not be used and none for one that was read. Damaged
// pixel data shares its code with an unreadable file and differs in text and advice, so turning
// off that code silences both.
void AddUnread(const StripPlace& place, const StripRead& strip, std::vector<Finding>& findings) {
  switch (strip.state) {
    case StripState::Missing:
      findings.push_back(place.At("strip-missing", place.Name() + " does not exist",
                                  "restore the file, or correct the path of the BITMAP line"));
      break;
    case StripState::Unreadable:
      findings.push_back(
          place.At("strip-unreadable", place.Name() + " cannot be read", "make the file readable"));
      break;
    case StripState::Damaged:
      findings.push_back(place.At("strip-unreadable",
                                  place.Name() + " has damaged or missing pixel data",
                                  "save the strip again from a good copy"));
      break;
    case StripState::Refused:
      findings.push_back(
          place.At("strip-format",
                   place.Name() + " is not a BMP the resource compiler accepts: " + strip.problem,
                   "save it as a BMP with a BITMAPINFOHEADER, uncompressed"));
      break;
    case StripState::Read:
      break;
  }
}

// The size's width must be above 0, which AddBlockStrip tests. A strip 80 pixels wide with buttons
// of 16 holds 5 cells: 6 buttons give strip-cells, 4 give strip-extra-cells with one cell unused,
// and 5 give nothing. Pixels left over after the last whole cell are ignored.
void AddCells(const StripPlace& place, const BmpLayout& layout, const ButtonSize& size,
              std::vector<Finding>& findings) {
  const int cells = layout.width / size.width;
  const int buttons = ButtonCount(place.view.block);
  const std::string holds = place.Name() + " holds " + CountOf(cells, "cell") + " of " +
                            Pixels(size.width) + " for " + CountOf(buttons, "button");
  if (cells < buttons) {
    findings.push_back(
        place.At("strip-cells", holds, "add the missing pictures to the strip, or remove buttons"));
  } else if (cells > buttons) {
    findings.push_back(
        place.At("strip-extra-cells",
                 holds + "; no button draws the last " + CountOf(cells - buttons, "cell"),
                 "remove the unused cells, or add buttons for them"));
  }
}

// A strip that is too low and one that is too high have separate codes. For buttons 15 pixels
// high, a strip of 14 gives strip-height, one of 16 strip-taller.
void AddHeight(const StripPlace& place, const BmpLayout& layout, const ButtonSize& size,
               std::vector<Finding>& findings) {
  const std::string high = place.Name() + " is " + Pixels(layout.height) + " high, ";
  if (layout.height < size.height) {
    findings.push_back(place.At("strip-height",
                                high + "lower than its buttons' " + Pixels(size.height),
                                "make the strip as high as the buttons"));
  } else if (layout.height > size.height) {
    findings.push_back(place.At("strip-taller",
                                high + "higher than its buttons' " + Pixels(size.height),
                                "make the strip as high as the buttons"));
  }
}

void AddVariants(const StripPlace& place, const BmpLayout& layout, std::vector<Finding>& findings) {
  const VariantPaths variants = StripVariantPaths(place.view.stripPath);
  for (const std::string& written : {variants.trueColour, variants.grayed, variants.hot}) {
    // The variant names are derived from the strip's path, so the file on disk may differ from
    // them in case.
    const std::string path = ResolveIgnoringCase(written);
    // Variants are optional: one that is not there is no finding.
    if (!IsExistingFile(path)) continue;
    const std::optional<imagekit::Picture> picture = imagekit::LoadPicture(path);
    // A variant that does not load is passed over, since without its size there is nothing to
    // compare. Both sides must match the strip exactly.
    if (!picture || (picture->Width() == layout.width && picture->Height() == layout.height)) {
      continue;
    }
    findings.push_back(place.At("variant-size",
                                "the variant " + FileNameOf(path) + " of " + place.Name() + " is " +
                                    std::to_string(picture->Width()) + " x " +
                                    std::to_string(picture->Height()) + " pixels, the strip " +
                                    std::to_string(layout.width) + " x " +
                                    std::to_string(layout.height),
                                "make the variant again from the strip, or delete it"));
  }
}

void AddBlockStrip(const StripPlace& place, std::vector<Finding>& findings) {
  const BlockView& view = place.view;
  const std::string& id = place.toolbar.id;
  if (view.bitmapLine == 0) {
    // Such a program can draw its buttons from other bitmaps its code loads.
    findings.push_back(FindingOf(HeaderPlace(place.project, view, id), "bitmap-line-missing", id,
                                 "the toolbar " + id +
                                     " has no BITMAP line: its pictures must come from the "
                                     "program's code, and Morvane cannot edit them",
                                 "add a BITMAP line for " + id +
                                     " naming its strip, if the "
                                     "program draws the toolbar from it"));
    return;
  }
  // There is a BITMAP line but no strip: ReadStrips leaves it unset when the block's path is
  // empty. Testing this here makes the uses of the strip below valid.
  if (!view.strip) {
    findings.push_back(place.At("strip-missing", "the BITMAP line of " + id + " names no file",
                                "write the strip's path in quotes after BITMAP"));
    return;
  }
  AddUnread(place, *view.strip, findings);
  // Any other state has just been reported by AddUnread, and its layout is not used.
  if (view.strip->state != StripState::Read) return;
  const std::optional<ButtonSize>& size = view.block.size;
  // A block without a usable button size skips both comparisons, which also keeps AddCells from
  // dividing by zero. Variants are still checked, as they are measured against the strip alone.
  if (size && size->width > 0 && size->height > 0) {
    AddCells(place, view.strip->layout, *size, findings);
    AddHeight(place, view.strip->layout, *size, findings);
  }
  AddVariants(place, view.strip->layout, findings);
}

// Blocks of one toolbar that draw from the same BITMAP line alike are checked once.
bool SameStripUse(const BlockView& a, const BlockView& b) {
  // The button count belongs here because the cells are held against it: two blocks on the same
  // line with 5 and 6 buttons can differ in their findings. Two blocks that both lack a size count
  // as alike.
  return a.bitmapLine == b.bitmapLine && a.block.size == b.block.size &&
         ButtonCount(a.block) == ButtonCount(b.block);
}

}  // namespace

int ButtonCount(const ToolbarBlock& block) {
  // Separators take no cell in the strip, so button, separator, button counts as 2.
  return static_cast<int>(std::count_if(block.entries.begin(), block.entries.end(),
                                        [](const ButtonEntry& e) { return !e.IsSeparator(); }));
}

void AddStripFindings(const ProjectView& project, std::vector<Finding>& findings) {
  for (const ToolbarView& toolbar : project.toolbars) {
    for (auto view = toolbar.blocks.begin(); view != toolbar.blocks.end(); ++view) {
      const auto same = [&](const BlockView& earlier) { return SameStripUse(earlier, *view); };
      // Looks only at the blocks before this one, so the first of several alike is checked and the
      // later ones are skipped. Blocks of different toolbars are not compared, so each toolbar
      // gets its own findings even for a shared strip.
      if (std::any_of(toolbar.blocks.begin(), view, same)) continue;
      AddBlockStrip(StripPlace{project, toolbar, *view}, findings);
    }
  }
}

}  // namespace morvane::lint
