#pragma once
#include <optional>
#include <string>

namespace UI {

// The picture of a worker's post as the hire box and the assignment list show it (the list
// plot_buttons: entry 0 for no post, the heap's and the factory's by their numbers, the rest
// of the plots).
struct PostPicture {
    std::string glyph;
    std::string caption;
};
PostPicture post_picture(std::optional<int> place);

}  // namespace UI
