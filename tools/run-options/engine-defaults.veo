<?xml version="1.0" encoding="UTF-8"?>
<!-- Engine options that ./run --no-accessibility gives promptworker (-veofile): the engine's defaults, but for the
     error and warning limits, set as high as the engine takes them (9999 each), so that a document is checked to its
     end. -->
<qnbvalengineoptionsexport versionexport="26.0200">
 <zazuveriv maximumerrors="9999" maximumwarnings="9999" />
</qnbvalengineoptionsexport>
