/*
 * Turns a post into its glyph and caption, testing the two special numbers before falling back to
 * a numbered plot.
 */
#include "UI/Hire_UI/PostPicture.h"

#include "Managers/Global.h"

namespace UI {

PostPicture post_picture(std::optional<int> place) {
    if (!place) return {"💤", "No post"};
    if (*place == orvik::Global::PLOT_COMPOST) return {"🍂", "Heap"};
    if (*place == orvik::Global::PLOT_FACTORY) return {"🏭", "Factory"};
    return {"🌾", "Plot " + std::to_string(*place)};
}

}  // namespace UI
