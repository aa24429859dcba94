#pragma once
// Export macro of the text box control library: the library's own build exports, every user imports.

#include <QtCore/qglobal.h>

#if defined(KXTEXTBOX_LIBRARY)
#define KXTEXTBOX_EXPORT Q_DECL_EXPORT
#else
#define KXTEXTBOX_EXPORT Q_DECL_IMPORT
#endif
