#pragma once
// The installation's and the user's folders, and the application name the program runs under.
#include "base/strings/StdStr.h"

class ZorrinConfig
{
public:
    // Kinds of installation data folder; every other value stands for the "Data" folder itself.
    enum DataType
    {
        Data = 0,
        Schemas = 1,
        DefaultProject = 2,
        FactoryCommandLines = 5,
        FactoryAssets = 6,
        AddOns = 13,
    };

    // Replaces the application name; empty until a program sets it at its start.
    static void SetAppName(const CStdStr<wchar_t>& in_name);
    static const CStdStr<wchar_t>& GetAppName();

    // The folder of the running program file, with a trailing separator; empty when the system
    // cannot tell.
    static const CStdStr<wchar_t>& GetBinDirectory();
    // The data folder of the kind inside the program folder's "Data", with a trailing separator
    // ("<program folder>\Data\Schemas\" for Schemas). Each kind is computed once and kept.
    static const CStdStr<wchar_t>& GetDataDirectory(int in_kind);
    // The user's application-data folder, the maker's folder and the application name, without
    // a trailing separator. Computed once: a later application name does not move it.
    static const CStdStr<wchar_t>& GetUserDirectory();
    // "Add-ons" in the user folder, without a trailing separator.
    static const CStdStr<wchar_t>& GetUserAddonsDirectory();
};
