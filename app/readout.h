#pragma once

class TForm1;

/// Gives the window's controls Spanish accessible names, and keeps the drawing's description and
/// tooltip and the captions' descriptions in step with every recomputation.
void InstallReadout(TForm1& form);
