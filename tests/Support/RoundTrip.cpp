#include "tests/Support/ExpectOk.h"
