/*
 * Copies the constant captions, in row order, into a vector of strings.
 */
#include "frame/shell/lay_set_items.h"

namespace frame {

std::vector<std::string> LayerItemCaptions() { return {kLayerItemCaptions.begin(), kLayerItemCaptions.end()}; }

}  // namespace frame
