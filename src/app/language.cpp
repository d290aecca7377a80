#include "app/language.h"

namespace zt {

int tongue = kTongueUnchosen;

}  // namespace zt
