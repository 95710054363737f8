/* Keeps the engine library non-empty while its areas are being filled in. */
int brdEngineBuildMarker;
