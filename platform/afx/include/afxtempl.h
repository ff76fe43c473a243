// afxtempl.h: the collections, for code that includes this header name.
#pragma once
#include "afxcoll.h"
