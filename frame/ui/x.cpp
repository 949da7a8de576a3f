#include "frame/office.h"
