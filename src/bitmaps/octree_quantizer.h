#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "imagekit/picture.h"
#include "imagekit/rgb.h"

namespace morvane {

// Octree colour quantisation (Gervautz and Purgathofer). Each level of the tree splits on one
// more bit of red, green and blue; whenever a pixel makes more leaves than the limit, the
// newest reducible node of the deepest level folds its children into itself.
class CQuantizer {
 public:
  // The tree keeps at least 16 leaves; colour bits is the tree depth (above 8 taken as 8).
  CQuantizer(int colourCount, int colourBits);

  // Adds every pixel, rows from the bottom up; indexed pixels by their table colour. Pixels of the
  // skipped colour, when one is given, are left out (a colour that has a table entry of its own).
  void ProcessImage(const imagekit::Picture& picture,
                    std::optional<imagekit::Rgb> skipped = std::nullopt);

  // colourCount entries: the leaves in tree order (children 0..7 depth first), black beyond
  // them. Below 16 colours, runs of neighbouring leaves are averaged by their pixel counts.
  std::vector<imagekit::Rgb> ColourTable() const;

 private:
  struct Node {
    bool isLeaf = false;
    // 64 bits so that the largest picture the kit accepts cannot overflow the sums.
    std::uint64_t pixelCount = 0;
    std::uint64_t redSum = 0;
    std::uint64_t greenSum = 0;
    std::uint64_t blueSum = 0;
    std::array<std::unique_ptr<Node>, 8> children;
  };
  struct Leaf {
    imagekit::Rgb colour;
    std::uint64_t pixelCount;
  };
  static constexpr int kMaxLevels = 9;

  void AddColour(imagekit::Rgb colour);
  std::unique_ptr<Node> CreateNode(int level);
  bool ReduceTree();
  static void CollectLeaves(const Node* node, std::vector<Leaf>& leaves);

  int m_treeColourLimit;
  int m_outputColourCount;
  int m_colourBits;
  int m_leafCount = 0;
  std::unique_ptr<Node> m_root;
  // Per level, the nodes that may still be folded; the newest is at the back.
  std::array<std::vector<Node*>, kMaxLevels> m_reducible;
};

}  // namespace morvane
