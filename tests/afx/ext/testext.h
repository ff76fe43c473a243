// The test extension library's dialog: one field of each exchange kind.
#pragma once

#define IDD_EXCHANGE 200
#define IDC_NAME 1001
#define IDC_COUNT 1002
#define IDC_LEVEL 1003
#define IDC_OFFSET 1004
#define IDC_ENABLED 1005
#define IDC_ITEMS 1006

// A template that the test program has under the same ID, with another caption.
#define IDD_OWNED 201
