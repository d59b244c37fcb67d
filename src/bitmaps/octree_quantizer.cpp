/*
 * Builds a colour tree pixel by pixel and folds it whenever it has too many leaves, so memory
 * stays bounded during the scan. AddColour walks down to a leaf, creating nodes on the way, and
 * ReduceTree turns a parent into a leaf holding its children's sums. ColourTable then averages the
 * leaves and can be read only after the pixels have been added, or it is all black.
 */
#include "bitmaps/octree_quantizer.h"

#include <algorithm>

namespace morvane {

using imagekit::Picture;
using imagekit::Rgb;

namespace {

// Takes the channel bits from the top down, red as the highest index bit. For (200, 100, 50),
// level 0 gives 4 and level 1 gives 6.
int ChildIndex(Rgb colour, int level) {
  const int shift = 7 - level;
  return ((colour.r >> shift) & 1) << 2 | ((colour.g >> shift) & 1) << 1 |
         ((colour.b >> shift) & 1);
}

// The count must not be zero; a leaf meets this because it gets a pixel as soon as it is created,
// or inherits its children's.
std::uint8_t Channel(std::uint64_t sum, std::uint64_t count) {
  return static_cast<std::uint8_t>(sum / count);
}

}  // namespace

CQuantizer::CQuantizer(int colourCount, int colourBits)
    : m_treeColourLimit(std::max(colourCount, 16)),
      m_outputColourCount(std::max(colourCount, 0)),
      m_colourBits(std::clamp(colourBits, 0, kMaxLevels - 1)) {}

void CQuantizer::ProcessImage(const Picture& picture, std::optional<Rgb> skipped) {
  const bool trueColour = !picture.IsIndexed();
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint8_t* row = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x) {
      const Rgb colour = trueColour ? Picture::RowColour(row, x) : picture.PixelColour(x, y);
      if (colour == skipped) continue;
      AddColour(colour);
      // Folding a node with a single child removes no leaf, so one call may not be enough.
      while (m_leafCount > m_treeColourLimit && ReduceTree()) {
      }
    }
  }
}

void CQuantizer::AddColour(Rgb colour) {
  std::unique_ptr<Node>* slot = &m_root;
  for (int level = 0;; ++level) {
    if (!*slot) *slot = CreateNode(level);
    Node& node = **slot;
    // A folded node is a leaf above the full depth, so later colours stop there and do not grow
    // its children again.
    if (node.isLeaf) {
      ++node.pixelCount;
      node.redSum += colour.r;
      node.greenSum += colour.g;
      node.blueSum += colour.b;
      return;
    }
    slot = &node.children[ChildIndex(colour, level)];
  }
}

std::unique_ptr<CQuantizer::Node> CQuantizer::CreateNode(int level) {
  auto node = std::make_unique<Node>();
  node->isLeaf = level == m_colourBits;
  if (node->isLeaf) {
    ++m_leafCount;
  } else {
    // These raw pointers do not own the node; its parent's slot or m_root does.
    m_reducible[level].push_back(node.get());
  }
  return node;
}

bool CQuantizer::ReduceTree() {
  int level = m_colourBits - 1;
  while (level > 0 && m_reducible[level].empty()) --level;
  if (level < 0 || m_reducible[level].empty()) return false;
  Node& node = *m_reducible[level].back();
  m_reducible[level].pop_back();
  int children = 0;
  for (std::unique_ptr<Node>& child : node.children) {
    if (!child) continue;
    node.pixelCount += child->pixelCount;
    node.redSum += child->redSum;
    node.greenSum += child->greenSum;
    node.blueSum += child->blueSum;
    child.reset();
    ++children;
  }
  node.isLeaf = true;
  // The children vanish but the node becomes a leaf: three children lower the count by two.
  m_leafCount -= children - 1;
  return true;
}

void CQuantizer::CollectLeaves(const Node* node, std::vector<Leaf>& leaves) {
  if (node == nullptr) return;
  if (node->isLeaf) {
    leaves.push_back(
        {Rgb{Channel(node->redSum, node->pixelCount), Channel(node->greenSum, node->pixelCount),
             Channel(node->blueSum, node->pixelCount)},
         node->pixelCount});
    return;
  }
  for (const std::unique_ptr<Node>& child : node->children) CollectLeaves(child.get(), leaves);
}

std::vector<Rgb> CQuantizer::ColourTable() const {
  std::vector<Leaf> leaves;
  CollectLeaves(m_root.get(), leaves);
  std::vector<Rgb> table(static_cast<std::size_t>(m_outputColourCount));
  const std::size_t n = leaves.size();
  const std::size_t k = table.size();
  if (n <= k) {
    std::transform(leaves.begin(), leaves.end(), table.begin(),
                   [](const Leaf& leaf) { return leaf.colour; });
    return table;
  }
  // Fewer colours than leaves (only below 16): entry j averages leaves j*n/k up to (j+1)*n/k.
  for (std::size_t j = 0; j < k; ++j) {
    std::uint64_t count = 0, red = 0, green = 0, blue = 0;
    // With 16 leaves and 15 entries, entries 0 to 13 take one leaf each and entry 14 averages
    // leaves 14 and 15. As n exceeds k, no run is empty.
    for (std::size_t i = j * n / k; i < (j + 1) * n / k; ++i) {
      count += leaves[i].pixelCount;
      red += leaves[i].colour.r * leaves[i].pixelCount;
      green += leaves[i].colour.g * leaves[i].pixelCount;
      blue += leaves[i].colour.b * leaves[i].pixelCount;
    }
    table[j] = Rgb{Channel(red, count), Channel(green, count), Channel(blue, count)};
  }
  return table;
}

}  // namespace morvane
