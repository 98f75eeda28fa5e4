#include "backend/headless/HeadlessPlatform.h"
