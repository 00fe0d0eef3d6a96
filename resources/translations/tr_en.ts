<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FormConfiguration</name>
    <message>
        <source>Clock Configuration</source>
        <translation>Clock Configuration</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Generate code</source>
        <translation>Generate code</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Open Manual</source>
        <translation>Open Manual</translation>
    </message>
    <message>
        <source>New version download</source>
        <translation>New version download</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>Zoom Reset</translation>
    </message>
    <message>
        <source>All config reset</source>
        <translation>All config reset</translation>
    </message>
    <message>
        <source>Clockwise rotate</source>
        <translation>Clockwise rotate</translation>
    </message>
    <message>
        <source>Anti-clockwise rotate</source>
        <translation>Anti-clockwise rotate</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Currently no configuration.</source>
        <translation>Currently no configuration.</translation>
    </message>
    <message>
        <source>The current configuration will be closed. Please confirm whether to continue?</source>
        <translation>The current configuration will be closed. Please confirm whether to continue?</translation>
    </message>
    <message>
        <source>The current configuration will be closed before creating a new project. . Please confirm whether to continue?</source>
        <translation>The current configuration will be closed before creating a new project. Please confirm whether to continue?</translation>
    </message>
    <message>
        <source>Can&apos;t open manual!</source>
        <translation>Can&apos;t open user manual!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The current tool is the latest version.</source>
        <translation>The current tool is the latest version.</translation>
    </message>
    <message>
        <source>Infomation</source>
        <translation>Infomation</translation>
    </message>
    <message>
        <source>A new version of &quot;KV58 Clockwright&quot; has been detected, do you want to download it?</source>
        <translation>A new version of &quot;KV58 Clockwright&quot; has been detected, do you want to download it?</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
    <message>
        <source>Download succeeded, storage location: </source>
        <translation>Download succeeded, storage location: </translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> Open Folder  </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>Can&apos;t open folder!</translation>
    </message>
</context>
<context>
    <name>HttpsDownload</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Invalid URL : </source>
        <translation>Invalid URL : </translation>
    </message>
    <message>
        <source>Overwrite Existing File</source>
        <translation>Overwrite Existing File</translation>
    </message>
    <message>
        <source> already exists in the current directory. Overwrite?</source>
        <translation> already exists in the current directory. Overwrite?</translation>
    </message>
    <message>
        <source>Unable to save the file </source>
        <translation>Unable to save the file </translation>
    </message>
    <message>
        <source>Download failed: </source>
        <translation>Download failed: </translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>The transfer timed out.</source>
        <translation>The transfer timed out.</translation>
    </message>
    <message>
        <source>The file is incomplete.</source>
        <translation>The file is incomplete.</translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>The name is a symbolic link.</translation>
    </message>
</context>
<context>
    <name>KV58A712APLL</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>Save file failed!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>Save file succeed!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>Can not support sclk greater than</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>Can not support apb1clk greater than</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>Can not support apb2clk greater than</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>Can not support pll clock greater than</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
    </message>
    <message>
        <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
        <translation>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext input error!</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk input error!</translation>
    </message>
    <message>
        <source>pll input clock source range 2-16MHz!</source>
        <translation>pll input clock source range 2-16MHz!</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>Creating &quot;inc&quot; folder error!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>Creating &quot;src&quot; folder error!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>Generate code failed!</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>Generate code finished!  Files:</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> Open Folder  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>The name is a symbolic link.</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>Can&apos;t open folder!</translation>
    </message>
</context>
<context>
    <name>KV58A752PLL</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>Save file failed!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>Save file succeed!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext input error!</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk input error!</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms input error!</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns input error!</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>Can not support sclk greater than</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>Can not support apb1clk greater than</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>Can not support apb2clk greater than</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>Creating &quot;inc&quot; folder error!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>Creating &quot;src&quot; folder error!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>Generate code failed!</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>Generate code finished!  Files:</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> Open Folder  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>The name is a symbolic link.</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>Can&apos;t open folder!</translation>
    </message>
</context>
<context>
    <name>KV58F712APLL</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>Save file failed!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>Save file succeed!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>Can not support sclk greater than</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>Can not support apb1clk greater than</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>Can not support apb2clk greater than</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>Can not support pll clock greater than</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
    </message>
    <message>
        <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
        <translation>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext input error!</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk input error!</translation>
    </message>
    <message>
        <source>pll input clock source range 2-16MHz!</source>
        <translation>pll input clock source range 2-16MHz!</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>Creating &quot;inc&quot; folder error!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>Creating &quot;src&quot; folder error!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>Generate code failed!</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>Generate code finished!  Files:</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> Open Folder  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>The name is a symbolic link.</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>Can&apos;t open folder!</translation>
    </message>
</context>
<context>
    <name>KV58F712PLL</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>Save file failed!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>Save file succeed!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>Can not support sclk greater than</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>Can not support apb1clk greater than</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>Can not support apb2clk greater than</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>Can not support pll clock greater than</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
    </message>
    <message>
        <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong.  please confirm whether to continue?</source>
        <translation>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong.  please confirm whether to continue?</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext input error!</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk input error!</translation>
    </message>
    <message>
        <source>pll input clock source range 2-16MHz!</source>
        <translation>pll input clock source range 2-16MHz!</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>Creating &quot;inc&quot; folder error!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>Creating &quot;src&quot; folder error!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>Generate code failed!</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>Generate code finished!  Files:</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> Open Folder  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>The name is a symbolic link.</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>Can&apos;t open folder!</translation>
    </message>
</context>
<context>
    <name>KV58F716PLL</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>Save file failed!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>Save file succeed!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> Open Folder  </translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>Can not support apb1clk greater than</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>Can not support apb2clk greater than</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>Can not support sclk greater than</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>Creating &quot;inc&quot; folder error!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>Creating &quot;src&quot; folder error!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>Generate code failed!</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>Generate code finished!  Files:</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext input error!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms input error!</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns input error!</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk input error!</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>The name is a symbolic link.</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>Can&apos;t open folder!</translation>
    </message>
</context>
<context>
    <name>KV58F718PLL</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>Save file failed!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>Save file succeed!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> Open Folder  </translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>Can not support apb1clk greater than</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>Can not support apb2clk greater than</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>Can not support sclk greater than</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>Creating &quot;inc&quot; folder error!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>Creating &quot;src&quot; folder error!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>Generate code failed!</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>Generate code finished!  Files:</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext input error!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms input error!</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns input error!</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk input error!</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>The name is a symbolic link.</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>Can&apos;t open folder!</translation>
    </message>
</context>
<context>
    <name>KV58F719PLL</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>Save file failed!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>Save file succeed!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>Can not support sclk greater than</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>Can not support apb1clk greater than</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>Can not support apb2clk greater than</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>Can not support pll clock greater than</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
    </message>
    <message>
        <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
        <translation>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext input error!</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk input error!</translation>
    </message>
    <message>
        <source>pll input clock source range 2-16MHz!</source>
        <translation>pll input clock source range 2-16MHz!</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>Creating &quot;inc&quot; folder error!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>Creating &quot;src&quot; folder error!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>Generate code failed!</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>Generate code finished!  Files:</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> Open Folder  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>The name is a symbolic link.</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>Can&apos;t open folder!</translation>
    </message>
</context>
<context>
    <name>KV58F726PLL</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>Save file failed!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>Save file succeed!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>Can not support sclk greater than</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>Can not support apb1clk greater than</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>Can not support apb2clk greater than</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>Can not support pll clock greater than</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
    </message>
    <message>
        <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
        <translation>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext input error!</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk input error!</translation>
    </message>
    <message>
        <source>pll input clock source range 2-16MHz!</source>
        <translation>pll input clock source range 2-16MHz!</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>Creating &quot;inc&quot; folder error!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>Creating &quot;src&quot; folder error!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>Generate code failed!</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>Generate code finished!  Files:</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> Open Folder  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>The name is a symbolic link.</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>Can&apos;t open folder!</translation>
    </message>
</context>
<context>
    <name>KV58F731PLL</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>Save file failed!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>Save file succeed!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>Can not support sclk greater than</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>Can not support apb1clk greater than</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>Can not support apb2clk greater than</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>Can not support pll clock greater than</translation>
    </message>
    <message>
        <source>Can not support pll clock less than</source>
        <translation>Can not support pll clock less than</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
    </message>
    <message>
        <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
        <translation>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext input error!</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk input error!</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms input error!</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns input error!</translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
        <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>Creating &quot;inc&quot; folder error!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>Creating &quot;src&quot; folder error!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>Generate code failed!</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>Generate code finished!  Files:</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> Open Folder  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>The name is a symbolic link.</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>Can&apos;t open folder!</translation>
    </message>
</context>
<context>
    <name>KV58F745PLL</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>Save file failed!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>Save file succeed!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>Can not support sclk greater than</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>Can not support apb1clk greater than</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>Can not support apb2clk greater than</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>Can not support pll clock greater than</translation>
    </message>
    <message>
        <source>Can not support pll clock less than</source>
        <translation>Can not support pll clock less than</translation>
    </message>
    <message>
        <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
        <translation>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext input error!</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk input error!</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms input error!</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns input error!</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>Creating &quot;inc&quot; folder error!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>Creating &quot;src&quot; folder error!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>Generate code failed!</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>Generate code finished!  Files:</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> Open Folder  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>The name is a symbolic link.</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>Can&apos;t open folder!</translation>
    </message>
</context>
<context>
    <name>KV58F748PLL</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>Save file failed!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>Save file succeed!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>Can not support sclk greater than</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>Can not support apb1clk greater than</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>Can not support apb2clk greater than</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>Can not support pll clock greater than</translation>
    </message>
    <message>
        <source>Can not support pll clock less than</source>
        <translation>Can not support pll clock less than</translation>
    </message>
    <message>
        <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
        <translation>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext input error!</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk input error!</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms input error!</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns input error!</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>Creating &quot;inc&quot; folder error!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>Creating &quot;src&quot; folder error!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>Generate code failed!</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>Generate code finished!  Files:</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> Open Folder  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>The name is a symbolic link.</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>Can&apos;t open folder!</translation>
    </message>
</context>
<context>
    <name>KV58F752PLL</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>Save file failed!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>Save file succeed!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext input error!</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk input error!</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms input error!</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns input error!</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>Can not support sclk greater than</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>Can not support apb1clk greater than</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>Can not support apb2clk greater than</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>Creating &quot;inc&quot; folder error!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>Creating &quot;src&quot; folder error!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>Generate code failed!</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>Generate code finished!  Files:</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> Open Folder  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>The name is a symbolic link.</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>Can&apos;t open folder!</translation>
    </message>
</context>
<context>
    <name>KV58F757PLL</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>Save file failed!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>Save file succeed!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>Can not support sclk greater than</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>Can not support apb1clk greater than</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>Can not support apb2clk greater than</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>Can not support pll clock greater than</translation>
    </message>
    <message>
        <source>Can not support pll clock less than</source>
        <translation>Can not support pll clock less than</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
    </message>
    <message>
        <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
        <translation>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext input error!</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk input error!</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms input error!</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns input error!</translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
        <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>Creating &quot;inc&quot; folder error!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>Creating &quot;src&quot; folder error!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>Generate code failed!</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>Generate code finished!  Files:</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> Open Folder  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>The name is a symbolic link.</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>Can&apos;t open folder!</translation>
    </message>
</context>
<context>
    <name>KV58F763PLL</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>Save file failed!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>Save file succeed!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>Can not support sclk greater than</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>Can not support apb1clk greater than</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>Can not support apb2clk greater than</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>Can not support pll clock greater than</translation>
    </message>
    <message>
        <source>Can not support pll clock less than</source>
        <translation>Can not support pll clock less than</translation>
    </message>
    <message>
        <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
        <translation>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext input error!</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk input error!</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms input error!</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns input error!</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>Creating &quot;inc&quot; folder error!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>Creating &quot;src&quot; folder error!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>Generate code failed!</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>Generate code finished!  Files:</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> Open Folder  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>The name is a symbolic link.</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>Can&apos;t open folder!</translation>
    </message>
</context>
<context>
    <name>KV58F766PLL</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>Save file failed!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>Save file succeed!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext input error!</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk input error!</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms input error!</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns input error!</translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</source>
        <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>Can not support sclk greater than</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>Can not support apb1clk greater than</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>Can not support apb2clk greater than</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>Can not support pll clock greater than</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>Creating &quot;inc&quot; folder error!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>Creating &quot;src&quot; folder error!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>Generate code failed!</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>Generate code finished!  Files:</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> Open Folder  </translation>
    </message>
    <message>
        <source>Useage limited:</source>
        <translation>Useage limited:</translation>
    </message>
    <message>
        <source>Temperature range - 40~85 degree. </source>
        <translation>Temperature range - 40~85 degree. </translation>
    </message>
    <message>
        <source>VDD must over 3.0V. </source>
        <translation>VDD must over 3.0V. </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>The name is a symbolic link.</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>Can&apos;t open folder!</translation>
    </message>
</context>
<context>
    <name>KV58F774PLL</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>Save file failed!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>Save file succeed!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext input error!</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk input error!</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms input error!</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns input error!</translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</source>
        <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>Can not support sclk greater than</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>Can not support apb1clk greater than</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>Can not support apb2clk greater than</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>Can not support pll clock greater than</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>Creating &quot;inc&quot; folder error!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>Creating &quot;src&quot; folder error!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>Generate code failed!</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>Generate code finished!  Files:</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> Open Folder  </translation>
    </message>
    <message>
        <source>Useage limited:</source>
        <translation>Useage limited:</translation>
    </message>
    <message>
        <source>Temperature range - 40~85 degree. </source>
        <translation>Temperature range - 40~85 degree. </translation>
    </message>
    <message>
        <source>VDD must over 3.0V. </source>
        <translation>VDD must over 3.0V. </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>The name is a symbolic link.</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>Can&apos;t open folder!</translation>
    </message>
</context>
<context>
    <name>KV58F781PLL</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>Save file failed!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>Save file succeed!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>Can not support sclk greater than</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>Can not support apb1clk greater than</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>Can not support apb2clk greater than</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext input error!</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk input error!</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms input error!</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns input error!</translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</source>
        <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</translation>
    </message>
    <message>
        <source>apb3div input error!</source>
        <translation>apb3div input error!</translation>
    </message>
    <message>
        <source>Actual value</source>
        <translation>Actual value</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>Creating &quot;inc&quot; folder error!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>Creating &quot;src&quot; folder error!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>Generate code failed!</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>Generate code finished!  Files:</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> Open Folder  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>The name is a symbolic link.</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>Can&apos;t open folder!</translation>
    </message>
</context>
<context>
    <name>KV58F782PLL</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>Save file failed!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>Save file succeed!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>Can not support sclk greater than</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>Can not support apb1clk greater than</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>Can not support apb2clk greater than</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext input error!</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk input error!</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms input error!</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns input error!</translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</source>
        <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</translation>
    </message>
    <message>
        <source>apb3div input error!</source>
        <translation>apb3div input error!</translation>
    </message>
    <message>
        <source>Actual value</source>
        <translation>Actual value</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>Creating &quot;inc&quot; folder error!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>Creating &quot;src&quot; folder error!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>Generate code failed!</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>Generate code finished!  Files:</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> Open Folder  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>The name is a symbolic link.</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>Can&apos;t open folder!</translation>
    </message>
</context>
<context>
    <name>KV58F783PLL</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>Save file failed!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>Save file succeed!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>Can not support sclk greater than</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>Can not support apb1clk greater than</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>Can not support apb2clk greater than</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext input error!</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk input error!</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms input error!</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns input error!</translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</source>
        <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</translation>
    </message>
    <message>
        <source>apb3div input error!</source>
        <translation>apb3div input error!</translation>
    </message>
    <message>
        <source>Actual value</source>
        <translation>Actual value</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>Creating &quot;inc&quot; folder error!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>Creating &quot;src&quot; folder error!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>Generate code failed!</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>Generate code finished!  Files:</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> Open Folder  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>The name is a symbolic link.</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>Can&apos;t open folder!</translation>
    </message>
</context>
<context>
    <name>KV58F803PLL</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>Save file failed!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>Save file succeed!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> Open Folder  </translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>Can not support apb1clk greater than</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>Can not support apb2clk greater than</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>Can not support sclk greater than</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>Creating &quot;inc&quot; folder error!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>Creating &quot;src&quot; folder error!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>Generate code failed!</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>Generate code finished!  Files:</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext input error!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms input error!</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns input error!</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk input error!</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>The name is a symbolic link.</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>Can&apos;t open folder!</translation>
    </message>
</context>
<context>
    <name>KV58L608PLL</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>Save file failed!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>Save file succeed!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>Can not support sclk greater than</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>Can not support apb1clk greater than</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>Can not support apb2clk greater than</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>Can not support pll clock greater than</translation>
    </message>
    <message>
        <source>Can not support pll clock less than</source>
        <translation>Can not support pll clock less than</translation>
    </message>
    <message>
        <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
        <translation>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext input error!</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk input error!</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms input error!</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns input error!</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>Creating &quot;inc&quot; folder error!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>Creating &quot;src&quot; folder error!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>Generate code failed!</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>Generate code finished!  Files:</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> Open Folder  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>The name is a symbolic link.</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>Can&apos;t open folder!</translation>
    </message>
</context>
<context>
    <name>KV58M835PLL</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>Save file failed!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>Save file succeed!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>Can not support sclk greater than</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>Can not support apb1clk greater than</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>Can not support apb2clk greater than</translation>
    </message>
    <message>
        <source>Can not support apb3clk greater than</source>
        <translation>Can not support apb3clk greater than</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>Can not support pll clock greater than</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext input error!</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk input error!</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms input error!</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns input error!</translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
        <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
    </message>
    <message>
        <source>apb3div input error!</source>
        <translation>apb3div input error!</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>Creating &quot;inc&quot; folder error!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>Creating &quot;src&quot; folder error!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>Generate code failed!</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>Generate code finished!  Files:</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> Open Folder  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>The name is a symbolic link.</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>Can&apos;t open folder!</translation>
    </message>
</context>
<context>
    <name>KV58M839PLL</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>Save file failed!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>Save file succeed!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>Can not support sclk greater than</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>Can not support apb1clk greater than</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>Can not support apb2clk greater than</translation>
    </message>
    <message>
        <source>Can not support apb3clk greater than</source>
        <translation>Can not support apb3clk greater than</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>Can not support pll clock greater than</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext input error!</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk input error!</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms input error!</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns input error!</translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
        <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
    </message>
    <message>
        <source>apb3div input error!</source>
        <translation>apb3div input error!</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>Creating &quot;inc&quot; folder error!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>Creating &quot;src&quot; folder error!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>Generate code failed!</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>Generate code finished!  Files:</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> Open Folder  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>The name is a symbolic link.</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>Can&apos;t open folder!</translation>
    </message>
</context>
<context>
    <name>KV58MCUPLL</name>
    <message>
        <source>List</source>
        <translation>List</translation>
    </message>
</context>
<context>
    <name>KV58DesignFile</name>
    <message>
        <source>The file is not a regular file.</source>
        <translation>The file is not a regular file.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB.</source>
        <translation>The file is larger than 1 MiB.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Line %1, column %2: %3</translation>
    </message>
    <message>
        <source>a document type declaration is not read</source>
        <translation>a document type declaration is not read</translation>
    </message>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>elements nested deeper than %1 levels</translation>
    </message>
    <message>
        <source>more than %1 elements</source>
        <translation>more than %1 elements</translation>
    </message>
    <message>
        <source>invalid name</source>
        <translation>invalid name</translation>
    </message>
</context>
<context>
    <name>KV58PLLConfig</name>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>Zoom Reset</translation>
    </message>
    <message>
        <source>Config Reset</source>
        <translation>Config Reset</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The current configuration will be reset. Please confirm whether to continue?</source>
        <translation>The current configuration will be reset. Please confirm whether to continue?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>MCU in file not supported.</source>
        <translation>MCU in file not supported.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>The file has no MCU element.</source>
        <translation>The file has no MCU element.</translation>
    </message>
    <message>
        <source>Series in the file: &quot;%1&quot;</source>
        <translation>Series in the file: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>KV58WB731PLL</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>Save file failed!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>Save file succeed!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>Can not support sclk greater than</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>Can not support apb1clk greater than</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>Can not support apb2clk greater than</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>Can not support pll clock greater than</translation>
    </message>
    <message>
        <source>Can not support pll clock less than</source>
        <translation>Can not support pll clock less than</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</translation>
    </message>
    <message>
        <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
        <translation>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext input error!</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk input error!</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms input error!</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns input error!</translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
        <translation>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>Creating &quot;inc&quot; folder error!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>Creating &quot;src&quot; folder error!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>Generate code failed!</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>Generate code finished!  Files:</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> Open Folder  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>The name is a symbolic link.</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>Can&apos;t open folder!</translation>
    </message>
</context>
<context>
    <name>MCUSelect_Form</name>
    <message>
        <source>MCU Select</source>
        <translation>MCU Select</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Download Progress</source>
        <translation>Download Progress</translation>
    </message>
    <message>
        <source>Downloading </source>
        <translation>Downloading </translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source> file already exists.Do you want to replace it ? </source>
        <translation> file already exists.Do you want to replace it ? </translation>
    </message>
    <message>
        <source>Do this for the next conflicts</source>
        <translation>Do this for the next conflicts</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>The name is a symbolic link.</translation>
    </message>
</context>
<context>
    <name>VersionAbout</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
</context>
</TS>
