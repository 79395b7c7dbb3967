// How a text or a picture sits inside a cell, across and down: shared by the cell table of the draw
// views and the cell grid of the planning views. The half positions centre in the left (right) or top
// (bottom) half of the cell.
#pragma once

namespace orvane {

enum THorizontalAlignment { haLeft, haRight, haCenter, haLeftHalf, haRightHalf };
enum TVerticalAlignment { vaTop, vaBottom, vaCenter, vaTopHalf, vaBottomHalf };

}  // namespace orvane
