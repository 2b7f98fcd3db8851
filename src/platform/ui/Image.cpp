/*
 * Limits the fill amount as it is set, so fillAmount() stays within range.
 */
#include "platform/ui/Image.h"

namespace hf {

void Image::SetFillAmount(float amount) {
    fillAmount_ = amount > 0 ? std::min(amount, 1.0f) : 0;
}

}  // namespace hf
