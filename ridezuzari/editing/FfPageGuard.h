#pragma once

/// The update guard of an edit panel's page: while the panel writes the page's controls itself, their change slots do
/// nothing. The flag is the panel's; a page is quiet while it holds `quietWhen`, so that a panel whose flag says "in
/// step" rather than "updating" can hand it over as it is.
struct FfPageGuard {
    bool& flag;
    bool quietWhen = true;

    bool quiet() const { return flag == quietWhen; }
};
