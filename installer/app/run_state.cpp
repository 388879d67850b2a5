#include "run_state.h"

namespace plugsetup {

RunState Program;

}  // namespace plugsetup
