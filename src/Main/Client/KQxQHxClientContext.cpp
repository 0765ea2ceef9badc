#include "src/Main/Client/KQxQHxClientContext.h"

KQxQHxClientContext* KQxQHxClientContext::c_pSingleton = nullptr;
