// The text foundation: everything below the word model works through these headers.
#pragma once

#include "text/chrclass.h"
#include "text/codepage.h"
#include "text/findbuf.h"
#include "text/langcode.h"
#include "text/listfile.h"
#include "text/oemcmp.h"
#include "text/sl_misc.h"
#include "text/strlex.h"
#include "text/translit.h"
