#include "model/core/service_seams.h"
