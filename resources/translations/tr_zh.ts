<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FormConfiguration</name>
    <message>
        <source>Clock Configuration</source>
        <translation>时钟配置</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Code View</source>
        <translation>代码预览</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Generate code</source>
        <translation>生成代码</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Open Manual</source>
        <translation>打开手册</translation>
    </message>
    <message>
        <source>New version download</source>
        <translation>新版本下载</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>All config reset</source>
        <translation>重置所有配置</translation>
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
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Currently no configuration.</source>
        <translation>当前无配置。</translation>
    </message>
    <message>
        <source>The current configuration will be closed. Please confirm whether to continue?</source>
        <translation>将关闭当前配置，是否继续？</translation>
    </message>
    <message>
        <source>The current configuration will be closed before creating a new project. . Please confirm whether to continue?</source>
        <translation>新建项目之前将关闭当前配置，是否继续？</translation>
    </message>
    <message>
        <source>Can&apos;t open manual!</source>
        <translation>无法打开使用手册！</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>The current tool is the latest version.</source>
        <translation>当前工具已是最新版本。</translation>
    </message>
    <message>
        <source>Infomation</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>A new version of &quot;KV58 Clockwright&quot; has been detected, do you want to download it?</source>
        <translation>检测到 &quot;KV58 Clockwright&quot; 的新版本，是否下载？</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Download succeeded, storage location: </source>
        <translation>下载成功，存储位置：</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> 打开文件夹  </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>无法打开文件夹！</translation>
    </message>
</context>
<context>
    <name>HttpsDownload</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Invalid URL : </source>
        <translation>无效的网址：</translation>
    </message>
    <message>
        <source>Overwrite Existing File</source>
        <translation>覆盖已有文件</translation>
    </message>
    <message>
        <source> already exists in the current directory. Overwrite?</source>
        <translation> 已存在于当前目录中，是否覆盖？</translation>
    </message>
    <message>
        <source>Unable to save the file </source>
        <translation>无法保存文件 </translation>
    </message>
    <message>
        <source>Download failed: </source>
        <translation>下载失败：</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>文件过大。</translation>
    </message>
    <message>
        <source>The transfer timed out.</source>
        <translation>传输超时。</translation>
    </message>
    <message>
        <source>The file is incomplete.</source>
        <translation>文件不完整。</translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>该名称是符号链接。</translation>
    </message>
</context>
<context>
    <name>KV58A712APLL</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>文件保存失败!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>文件保存成功!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>不支持sclk大于</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>不支持apb1clk大于</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>不支持apb2clk大于</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>不支持pll clock大于</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB 时钟必须为48MHz，当前配置的USB时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
        <translation>ADC 时钟最大为28MHz，当前配置的ADC时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext 输入错误！</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk 输入错误！</translation>
    </message>
    <message>
        <source>pll input clock source range 2-16MHz!</source>
        <translation>pll输入时钟源范围2-16MHz！</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>创建inc文件夹失败!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>创建src文件夹失败!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>代码产生失败！</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>代码产生完成！ 文件如下：</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> 打开文件夹  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>该名称是符号链接。</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>无法打开文件夹！</translation>
    </message>
</context>
<context>
    <name>KV58A752PLL</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>文件保存失败!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>文件保存成功!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext 输入错误！</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms输入错误！</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns 输入错误！</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>不支持sclk大于</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>不支持apb1clk大于</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>不支持apb2clk大于</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB 时钟必须为48MHz，当前配置的USB时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>创建inc文件夹失败!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>创建src文件夹失败!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>代码产生失败！</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>代码产生完成！ 文件如下：</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> 打开文件夹  </translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms 输入错误，是否自动调整？

必须满足如下条件: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
        <translation>pll_ns 输入错误，是否自动调整？

必须满足如下条件: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>该名称是符号链接。</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>无法打开文件夹！</translation>
    </message>
</context>
<context>
    <name>KV58F712APLL</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>文件保存失败!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>文件保存成功!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>不支持sclk大于</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>不支持apb1clk大于</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>不支持apb2clk大于</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>不支持pll clock大于</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB 时钟必须为48MHz，当前配置的USB时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
        <translation>ADC 时钟最大为28MHz，当前配置的ADC时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext 输入错误！</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk 输入错误！</translation>
    </message>
    <message>
        <source>pll input clock source range 2-16MHz!</source>
        <translation>pll输入时钟源范围2-16MHz！</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>创建inc文件夹失败!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>创建src文件夹失败!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>代码产生失败！</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>代码产生完成！ 文件如下：</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> 打开文件夹  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>该名称是符号链接。</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>无法打开文件夹！</translation>
    </message>
</context>
<context>
    <name>KV58F712PLL</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>文件保存失败!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>文件保存成功!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>不支持sclk大于</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>不支持apb1clk大于</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>不支持apb2clk大于</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>不支持pll clock大于</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB 时钟必须为48MHz，当前配置的USB时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong.  please confirm whether to continue?</source>
        <translation>ADC 时钟最大为28MHz，当前配置的ADC时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext 输入错误！</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk 输入错误！</translation>
    </message>
    <message>
        <source>pll input clock source range 2-16MHz!</source>
        <translation>pll输入时钟源范围2-16MHz！</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>创建inc文件夹失败!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>创建src文件夹失败!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>代码产生失败！</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>代码产生完成！ 文件如下：</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> 打开文件夹  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>该名称是符号链接。</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>无法打开文件夹！</translation>
    </message>
</context>
<context>
    <name>KV58F716PLL</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>文件保存失败!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>文件保存成功!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> 打开文件夹  </translation>
    </message>
    <message>
        <source>Actual value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>不支持apb1clk大于</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>不支持apb2clk大于</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>不支持sclk大于</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>创建inc文件夹失败!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>创建src文件夹失败!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>代码产生失败！</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>代码产生完成！ 文件如下：</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext 输入错误！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms 输入错误，是否自动调整？

必须满足如下条件: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns 输入错误！</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
        <translation>pll_ns 输入错误，是否自动调整？

必须满足如下条件: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk 输入错误！</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB 时钟必须为48MHz，当前配置的USB时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>该名称是符号链接。</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>无法打开文件夹！</translation>
    </message>
</context>
<context>
    <name>KV58F718PLL</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>文件保存失败!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>文件保存成功!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> 打开文件夹  </translation>
    </message>
    <message>
        <source>Actual value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>不支持apb1clk大于</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>不支持apb2clk大于</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>不支持sclk大于</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>创建inc文件夹失败!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>创建src文件夹失败!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>代码产生失败！</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>代码产生完成！ 文件如下：</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext 输入错误！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms 输入错误，是否自动调整？

必须满足如下条件: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns 输入错误！</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
        <translation>pll_ns 输入错误，是否自动调整？

必须满足如下条件: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk 输入错误！</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB 时钟必须为48MHz，当前配置的USB时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>USBHS PHY clock must be 12MHz. But the PHY clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB PHY时钟必须为12MHz，当前配置的USB PHY时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>该名称是符号链接。</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>无法打开文件夹！</translation>
    </message>
</context>
<context>
    <name>KV58F719PLL</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>文件保存失败!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>文件保存成功!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>不支持sclk大于</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>不支持apb1clk大于</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>不支持apb2clk大于</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>不支持pll clock大于</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB 时钟必须为48MHz，当前配置的USB时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
        <translation>ADC 时钟最大为28MHz，当前配置的ADC时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext 输入错误！</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk 输入错误！</translation>
    </message>
    <message>
        <source>pll input clock source range 2-16MHz!</source>
        <translation>pll输入时钟源范围2-16MHz！</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>创建inc文件夹失败!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>创建src文件夹失败!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>代码产生失败！</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>代码产生完成！ 文件如下：</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> 打开文件夹  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>该名称是符号链接。</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>无法打开文件夹！</translation>
    </message>
</context>
<context>
    <name>KV58F726PLL</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>文件保存失败!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>文件保存成功!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>不支持sclk大于</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>不支持apb1clk大于</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>不支持apb2clk大于</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>不支持pll clock大于</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB 时钟必须为48MHz，当前配置的USB时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
        <translation>ADC 时钟最大为28MHz，当前配置的ADC时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext 输入错误！</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk 输入错误！</translation>
    </message>
    <message>
        <source>pll input clock source range 2-16MHz!</source>
        <translation>pll输入时钟源范围2-16MHz！</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>创建inc文件夹失败!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>创建src文件夹失败!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>代码产生失败！</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>代码产生完成！ 文件如下：</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> 打开文件夹  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>该名称是符号链接。</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>无法打开文件夹！</translation>
    </message>
</context>
<context>
    <name>KV58F731PLL</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>文件保存失败!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>文件保存成功!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>不支持sclk大于</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>不支持apb1clk大于</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>不支持apb2clk大于</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>不支持pll clock大于</translation>
    </message>
    <message>
        <source>Can not support pll clock less than</source>
        <translation>不支持pll clock小于</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB 时钟必须为48MHz，当前配置的USB时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
        <translation>ADC 时钟最大为28MHz，当前配置的ADC时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext 输入错误！</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms输入错误！</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms 输入错误，是否自动调整？
须满足条件：
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
        <translation>pll_ns 输入错误，是否自动调整？

须满足条件：
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>创建inc文件夹失败!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>创建src文件夹失败!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>代码产生失败！</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>代码产生完成！ 文件如下：</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> 打开文件夹  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>该名称是符号链接。</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>无法打开文件夹！</translation>
    </message>
</context>
<context>
    <name>KV58F745PLL</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>文件保存失败!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>文件保存成功!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>不支持sclk大于</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>不支持apb1clk大于</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>不支持apb2clk大于</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>不支持pll clock大于</translation>
    </message>
    <message>
        <source>Can not support pll clock less than</source>
        <translation>不支持pll clock小于</translation>
    </message>
    <message>
        <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
        <translation>ADC 时钟最大为28MHz，当前配置的ADC时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext 输入错误！</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms输入错误！</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms 输入错误，是否自动调整？

必须满足如下条件: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
        <translation>pll_ns 输入错误，是否自动调整？

必须满足如下条件: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>创建inc文件夹失败!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>创建src文件夹失败!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>代码产生失败！</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>代码产生完成！ 文件如下：</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> 打开文件夹  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>该名称是符号链接。</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>无法打开文件夹！</translation>
    </message>
</context>
<context>
    <name>KV58F748PLL</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>文件保存失败!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>文件保存成功!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>不支持sclk大于</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>不支持apb1clk大于</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>不支持apb2clk大于</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>不支持pll clock大于</translation>
    </message>
    <message>
        <source>Can not support pll clock less than</source>
        <translation>不支持pll clock小于</translation>
    </message>
    <message>
        <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
        <translation>ADC 时钟最大为28MHz，当前配置的ADC时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext 输入错误！</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms输入错误！</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms 输入错误，是否自动调整？

必须满足如下条件: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
        <translation>pll_ns 输入错误，是否自动调整？

必须满足如下条件: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>创建inc文件夹失败!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>创建src文件夹失败!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>代码产生失败！</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>代码产生完成！ 文件如下：</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> 打开文件夹  </translation>
    </message>
    <message>
        <source>apb3div input error!</source>
        <translation>apb3div选择错误!</translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>该名称是符号链接。</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>无法打开文件夹！</translation>
    </message>
</context>
<context>
    <name>KV58F752PLL</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>文件保存失败!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>文件保存成功!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext 输入错误！</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms输入错误！</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns 输入错误！</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>不支持sclk大于</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>不支持apb1clk大于</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>不支持apb2clk大于</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB 时钟必须为48MHz，当前配置的USB时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>创建inc文件夹失败!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>创建src文件夹失败!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>代码产生失败！</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>代码产生完成！ 文件如下：</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> 打开文件夹  </translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms 输入错误，是否自动调整？

必须满足如下条件: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
        <translation>pll_ns 输入错误，是否自动调整？

必须满足如下条件: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>该名称是符号链接。</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>无法打开文件夹！</translation>
    </message>
</context>
<context>
    <name>KV58F757PLL</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>文件保存失败!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>文件保存成功!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>不支持sclk大于</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>不支持apb1clk大于</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>不支持apb2clk大于</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>不支持pll clock大于</translation>
    </message>
    <message>
        <source>Can not support pll clock less than</source>
        <translation>不支持pll clock小于</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB 时钟必须为48MHz，当前配置的USB时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
        <translation>ADC 时钟最大为28MHz，当前配置的ADC时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext 输入错误！</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms输入错误！</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms 输入错误，是否自动调整？
须满足条件：
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
        <translation>pll_ns 输入错误，是否自动调整？

须满足条件：
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>创建inc文件夹失败!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>创建src文件夹失败!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>代码产生失败！</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>代码产生完成！ 文件如下：</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> 打开文件夹  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>该名称是符号链接。</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>无法打开文件夹！</translation>
    </message>
</context>
<context>
    <name>KV58F763PLL</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>文件保存失败!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>文件保存成功!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>不支持sclk大于</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>不支持apb1clk大于</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>不支持apb2clk大于</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>不支持pll clock大于</translation>
    </message>
    <message>
        <source>Can not support pll clock less than</source>
        <translation>不支持pll clock小于</translation>
    </message>
    <message>
        <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
        <translation>ADC 时钟最大为28MHz，当前配置的ADC时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext 输入错误！</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms输入错误！</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms 输入错误，是否自动调整？

必须满足如下条件: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
        <translation>pll_ns 输入错误，是否自动调整？

必须满足如下条件: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>创建inc文件夹失败!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>创建src文件夹失败!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>代码产生失败！</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>代码产生完成！ 文件如下：</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> 打开文件夹  </translation>
    </message>
    <message>
        <source>apb3div input error!</source>
        <translation>apb3div选择错误!</translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>该名称是符号链接。</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>无法打开文件夹！</translation>
    </message>
</context>
<context>
    <name>KV58F766PLL</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>文件保存失败!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>文件保存成功!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext 输入错误！</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms输入错误！</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms 输入错误，是否自动调整？

必须满足如下条件: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</source>
        <translation>pll_ns 输入错误，是否自动调整？

必须满足如下条件: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>不支持sclk大于</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>不支持apb1clk大于</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>不支持apb2clk大于</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>不支持pll clock大于</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB 时钟必须为48MHz，当前配置的USB时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>创建inc文件夹失败!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>创建src文件夹失败!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>代码产生失败！</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>代码产生完成！ 文件如下：</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> 打开文件夹  </translation>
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
        <translation>该名称是符号链接。</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>无法打开文件夹！</translation>
    </message>
</context>
<context>
    <name>KV58F774PLL</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>文件保存失败!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>文件保存成功!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext 输入错误！</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms输入错误！</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms 输入错误，是否自动调整？

必须满足如下条件: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</source>
        <translation>pll_ns 输入错误，是否自动调整？

必须满足如下条件: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>不支持sclk大于</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>不支持apb1clk大于</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>不支持apb2clk大于</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>不支持pll clock大于</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB 时钟必须为48MHz，当前配置的USB时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>创建inc文件夹失败!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>创建src文件夹失败!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>代码产生失败！</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>代码产生完成！ 文件如下：</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> 打开文件夹  </translation>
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
        <translation>该名称是符号链接。</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>无法打开文件夹！</translation>
    </message>
</context>
<context>
    <name>KV58F781PLL</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>文件保存失败!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>文件保存成功!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>不支持sclk大于</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>不支持apb1clk大于</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>不支持apb2clk大于</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB 时钟必须为48MHz，当前配置的USB时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext 输入错误！</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms输入错误！</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms 输入错误，是否自动调整？

必须满足如下条件: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</source>
        <translation>pll_ns 输入错误，是否自动调整？

必须满足如下条件: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</translation>
    </message>
    <message>
        <source>apb3div input error!</source>
        <translation>apb3div选择错误!</translation>
    </message>
    <message>
        <source>Actual value</source>
        <translation>Actual value</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>创建inc文件夹失败!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>创建src文件夹失败!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>代码产生失败！</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>代码产生完成！ 文件如下：</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> 打开文件夹  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>该名称是符号链接。</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>无法打开文件夹！</translation>
    </message>
</context>
<context>
    <name>KV58F782PLL</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>文件保存失败!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>文件保存成功!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>不支持sclk大于</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>不支持apb1clk大于</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>不支持apb2clk大于</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB 时钟必须为48MHz，当前配置的USB时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext 输入错误！</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms输入错误！</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms 输入错误，是否自动调整？

必须满足如下条件: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</source>
        <translation>pll_ns 输入错误，是否自动调整？

必须满足如下条件: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</translation>
    </message>
    <message>
        <source>apb3div input error!</source>
        <translation>apb3div选择错误!</translation>
    </message>
    <message>
        <source>Actual value</source>
        <translation>Actual value</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>创建inc文件夹失败!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>创建src文件夹失败!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>代码产生失败！</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>代码产生完成！ 文件如下：</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> 打开文件夹  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>该名称是符号链接。</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>无法打开文件夹！</translation>
    </message>
</context>
<context>
    <name>KV58F783PLL</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>文件保存失败!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>文件保存成功!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>不支持sclk大于</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>不支持apb1clk大于</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>不支持apb2clk大于</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB 时钟必须为48MHz，当前配置的USB时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext 输入错误！</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms输入错误！</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms 输入错误，是否自动调整？

必须满足如下条件: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</source>
        <translation>pll_ns 输入错误，是否自动调整？

必须满足如下条件: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1200MHz</translation>
    </message>
    <message>
        <source>apb3div input error!</source>
        <translation>apb3div选择错误!</translation>
    </message>
    <message>
        <source>Actual value</source>
        <translation>Actual value</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>创建inc文件夹失败!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>创建src文件夹失败!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>代码产生失败！</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>代码产生完成！ 文件如下：</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> 打开文件夹  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>该名称是符号链接。</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>无法打开文件夹！</translation>
    </message>
</context>
<context>
    <name>KV58F803PLL</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>文件保存失败!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>文件保存成功!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> 打开文件夹  </translation>
    </message>
    <message>
        <source>Actual value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>不支持apb1clk大于</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>不支持apb2clk大于</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>不支持sclk大于</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>创建inc文件夹失败!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>创建src文件夹失败!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>代码产生失败！</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>代码产生完成！ 文件如下：</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext 输入错误！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms 输入错误，是否自动调整？

必须满足如下条件: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns 输入错误！</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
        <translation>pll_ns 输入错误，是否自动调整？

必须满足如下条件: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk 输入错误！</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB 时钟必须为48MHz，当前配置的USB时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>该名称是符号链接。</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>无法打开文件夹！</translation>
    </message>
</context>
<context>
    <name>KV58L608PLL</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>文件保存失败!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>文件保存成功!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>不支持sclk大于</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>不支持apb1clk大于</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>不支持apb2clk大于</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>不支持pll clock大于</translation>
    </message>
    <message>
        <source>Can not support pll clock less than</source>
        <translation>不支持pll clock小于</translation>
    </message>
    <message>
        <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
        <translation>ADC 时钟最大为28MHz，当前配置的ADC时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext 输入错误！</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms输入错误！</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms 输入错误，是否自动调整？

必须满足如下条件: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
        <translation>pll_ns 输入错误，是否自动调整？

必须满足如下条件: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>创建inc文件夹失败!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>创建src文件夹失败!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>代码产生失败！</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>代码产生完成！ 文件如下：</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> 打开文件夹  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>该名称是符号链接。</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>无法打开文件夹！</translation>
    </message>
</context>
<context>
    <name>KV58M835PLL</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>文件保存失败!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>文件保存成功!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>不支持sclk大于</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>不支持apb1clk大于</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>不支持apb2clk大于</translation>
    </message>
    <message>
        <source>Can not support apb3clk greater than</source>
        <translation>不支持apb3clk大于</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>不支持pll clock大于</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext 输入错误！</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms输入错误！</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms 输入错误，是否自动调整？

必须满足如下条件: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
        <translation>pll_ns 输入错误，是否自动调整？

必须满足如下条件: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
    </message>
    <message>
        <source>apb3div input error!</source>
        <translation>apb3div选择错误!</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>创建inc文件夹失败!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>创建src文件夹失败!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>代码产生失败！</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>代码产生完成！ 文件如下：</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> 打开文件夹  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>该名称是符号链接。</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>无法打开文件夹！</translation>
    </message>
</context>
<context>
    <name>KV58M839PLL</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>文件保存失败!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>文件保存成功!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>不支持sclk大于</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>不支持apb1clk大于</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>不支持apb2clk大于</translation>
    </message>
    <message>
        <source>Can not support apb3clk greater than</source>
        <translation>不支持apb3clk大于</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>不支持pll clock大于</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext 输入错误！</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms输入错误！</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms 输入错误，是否自动调整？

必须满足如下条件: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
        <translation>pll_ns 输入错误，是否自动调整？

必须满足如下条件: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
    </message>
    <message>
        <source>apb3div input error!</source>
        <translation>apb3div选择错误!</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>创建inc文件夹失败!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>创建src文件夹失败!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>代码产生失败！</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>代码产生完成！ 文件如下：</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> 打开文件夹  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>该名称是符号链接。</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>无法打开文件夹！</translation>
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
        <translation>该文件不是普通文件。</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB.</source>
        <translation>文件大于 1 MiB。</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>第 %1 行，第 %2 列：%3</translation>
    </message>
    <message>
        <source>a document type declaration is not read</source>
        <translation>不读取文档类型声明</translation>
    </message>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>元素嵌套超过 %1 层</translation>
    </message>
    <message>
        <source>more than %1 elements</source>
        <translation>元素超过 %1 个</translation>
    </message>
    <message>
        <source>invalid name</source>
        <translation>名称无效</translation>
    </message>
</context>
<context>
    <name>KV58PLLConfig</name>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Config Reset</source>
        <translation>配置重置</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The current configuration will be reset. Please confirm whether to continue?</source>
        <translation>将重置当前项目，是否继续？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>MCU in file not supported.</source>
        <translation>不支持文件中MCU。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The file has no MCU element.</source>
        <translation>文件中没有 MCU 元素。</translation>
    </message>
    <message>
        <source>Series in the file: &quot;%1&quot;</source>
        <translation>文件中的系列：“%1”</translation>
    </message>
</context>
<context>
    <name>KV58WB731PLL</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save file failed!</source>
        <translation>文件保存失败!</translation>
    </message>
    <message>
        <source>Save file succeed!</source>
        <translation>文件保存成功!</translation>
    </message>
    <message>
        <source>Config file (*.QCFG)</source>
        <translation>Config file (*.QCFG)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Can not support sclk greater than</source>
        <translation>不支持sclk大于</translation>
    </message>
    <message>
        <source>Can not support apb1clk greater than</source>
        <translation>不支持apb1clk大于</translation>
    </message>
    <message>
        <source>Can not support apb2clk greater than</source>
        <translation>不支持apb2clk大于</translation>
    </message>
    <message>
        <source>Can not support pll clock greater than</source>
        <translation>不支持pll clock大于</translation>
    </message>
    <message>
        <source>Can not support pll clock less than</source>
        <translation>不支持pll clock小于</translation>
    </message>
    <message>
        <source>USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether to continue?</source>
        <translation>USB 时钟必须为48MHz，当前配置的USB时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please confirm whether to continue?</source>
        <translation>ADC 时钟最大为28MHz，当前配置的ADC时钟错误。请确认是否继续？</translation>
    </message>
    <message>
        <source>hext input error!</source>
        <translation>hext 输入错误！</translation>
    </message>
    <message>
        <source>sclk input error!</source>
        <translation>sclk 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error!</source>
        <translation>pll_ms输入错误！</translation>
    </message>
    <message>
        <source>pll_ns input error!</source>
        <translation>pll_ns 输入错误！</translation>
    </message>
    <message>
        <source>pll_ms input error, is it adjusted automatically?
The following condition must be met: 
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</source>
        <translation>pll_ms 输入错误，是否自动调整？
须满足条件：
2MHz &lt;= pll_input / pll_ms &lt;= 16MHz</translation>
    </message>
    <message>
        <source>pll_ns input error, is it adjusted automatically?

The following condition must be met: 
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</source>
        <translation>pll_ns 输入错误，是否自动调整？

须满足条件：
500MHz &lt;= pll_input * pll_ns / pll_ms &lt;= 1000MHz</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Creating &quot;inc&quot; folder error!</source>
        <translation>创建inc文件夹失败!</translation>
    </message>
    <message>
        <source>Creating &quot;src&quot; folder error!</source>
        <translation>创建src文件夹失败!</translation>
    </message>
    <message>
        <source>Generate code failed!</source>
        <translation>代码产生失败！</translation>
    </message>
    <message>
        <source>Generate code finished!  Files:</source>
        <translation>代码产生完成！ 文件如下：</translation>
    </message>
    <message>
        <source> Open Folder  </source>
        <translation> 打开文件夹  </translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>该名称是符号链接。</translation>
    </message>
    <message>
        <source>Can&apos;t open folder!</source>
        <translation>无法打开文件夹！</translation>
    </message>
</context>
<context>
    <name>MCUSelect_Form</name>
    <message>
        <source>MCU Select</source>
        <translation>选择MCU</translation>
    </message>
    <message>
        <source>Device Search:</source>
        <translation>MCU搜索：</translation>
    </message>
    <message>
        <source>Product Line:</source>
        <translation>产品线：</translation>
    </message>
    <message>
        <source>Device Serials:</source>
        <translation>MCU系列：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Mainstream</source>
        <translation>主流型</translation>
    </message>
    <message>
        <source>Value line</source>
        <translation>超值型</translation>
    </message>
    <message>
        <source>High performance</source>
        <translation>高性能</translation>
    </message>
    <message>
        <source>Automotive</source>
        <translation>车载型</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>低功耗</translation>
    </message>
    <message>
        <source>Wireless BLE</source>
        <translation>无线型蓝牙</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>电机</translation>
    </message>
</context>
<context>
    <name>MyQsciScintilla</name>
    <message>
        <source>Copy</source>
        <translation>拷贝</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Fold All</source>
        <translation>折叠全部</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>展开全部</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Download Progress</source>
        <translation>下载进度</translation>
    </message>
    <message>
        <source>Downloading </source>
        <translation>正在下载 </translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source> file already exists.Do you want to replace it ? </source>
        <translation> 文件已经存在，是否替换？ </translation>
    </message>
    <message>
        <source>Do this for the next conflicts</source>
        <translation>为之后的冲突执行此操作</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The name is a symbolic link.</source>
        <translation>该名称是符号链接。</translation>
    </message>
</context>
<context>
    <name>VersionAbout</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Quorvane Technology</source>
        <translation>Quorvane 科技</translation>
    </message>
    <message>
        <source>(Quorvane Microelectronics Co., Ltd.)</source>
        <translation>（Quorvane 微电子有限公司）</translation>
    </message>
</context>
</TS>
