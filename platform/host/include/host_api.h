// Export macros of the Configurator's libraries: each library exports its own classes
// and imports those of the others.
#pragma once

#ifdef TXTEDT_BUILD
#define TXTEDT_API __declspec(dllexport)
#else
#define TXTEDT_API __declspec(dllimport)
#endif

#ifdef SEVEN_BUILD
#define SEVEN_API __declspec(dllexport)
#else
#define SEVEN_API __declspec(dllimport)
#endif

#ifdef FRAME_BUILD
#define FRAME_API __declspec(dllexport)
#else
#define FRAME_API __declspec(dllimport)
#endif

#ifdef BKEND_BUILD
#define BKEND_API __declspec(dllexport)
#else
#define BKEND_API __declspec(dllimport)
#endif

#ifdef TYPE32_BUILD
#define TYPE32_API __declspec(dllexport)
#else
#define TYPE32_API __declspec(dllimport)
#endif
