<?xml version="1.0" encoding="UTF-8"?>
<!-- Engine options that ./run gives promptworker (-veofile): the default validator flags word 2 (0x3F8D8000) with
     accessibility checking (0x100000) switched on, and the error and warning limits as high as the engine takes them
     (9999 each), so that a document is checked to its end. The other option words keep their defaults, among them
     WCAG 2 checking at levels A and AA. -->
<qnbvalengineoptionsexport versionexport="26.0200">
 <zazuveriv validatorflags2="1067286528" maximumerrors="9999" maximumwarnings="9999" />
</qnbvalengineoptionsexport>
