#include "VaClasses.h"
