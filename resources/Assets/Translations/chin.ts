<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BlockingSensor</name>
    <message>
        <source>#blockc</source>
        <translation>阻断传感器</translation>
    </message>
</context>
<context>
    <name>BreakingGlassUnitCloseSensor</name>
    <message>
        <source>#breakglassunit</source>
        <translation>手动报警按钮</translation>
    </message>
</context>
<context>
    <name>BreakingGlassUnitOpenFaultSensor</name>
    <message>
        <source>#breakglassunit</source>
        <translation>手动报警按钮</translation>
    </message>
</context>
<context>
    <name>BreakingGlassUnitOpenSensor</name>
    <message>
        <source>#breakglassunit</source>
        <translation>手动报警按钮</translation>
    </message>
</context>
<context>
    <name>BreakingGlassUnitResetFaultSensor</name>
    <message>
        <source>#breakglassunit</source>
        <translation>手动报警按钮</translation>
    </message>
</context>
<context>
    <name>BusBGUFailureSensor</name>
    <message>
        <source>#busBguFailure</source>
        <translation>BusHSE错误</translation>
    </message>
</context>
<context>
    <name>CANFailureSensor</name>
    <message>
        <source>#canFailure</source>
        <translation>CAN故障</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>#MetaDataUnreadable</source>
        <translation>无法读取控制单元中存储的配置</translation>
    </message>
    <message>
        <source>#MetaDataInvalid</source>
        <translation>控制单元中存储的文件不是有效的配置</translation>
    </message>
</context>
<context>
    <name>DataPointManager</name>
    <message>
        <source>#AddDataPoints</source>
        <translation>正在添加数据点</translation>
    </message>
</context>
<context>
    <name>EventGroupManager</name>
    <message>
        <source>#deletion failed!</source>
        <translation>删除失败！</translation>
    </message>
    <message>
        <source>#no event group found</source>
        <translation>未找到组</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>#CMParameterNotAvailableForCanId</source>
        <translation>控制模块参数不可用，CAN ID</translation>
    </message>
    <message>
        <source>#CreateModules</source>
        <translation>正在创建模块</translation>
    </message>
    <message>
        <source>#DeserializingEventGroups</source>
        <translation>正在读取事件组</translation>
    </message>
    <message>
        <source>#DeserializingMetaData</source>
        <translation>正在读取配置文档</translation>
    </message>
    <message>
        <source>#DeviceBusy</source>
        <translation>控制单元仍在忙，请稍候</translation>
    </message>
    <message>
        <source>#EndWritingPDUAddresses</source>
        <translation>模块参数已写入</translation>
    </message>
    <message>
        <source>#EndWritingRAWData</source>
        <translation>控制单元文件已写入</translation>
    </message>
    <message>
        <source>#FinishLoadingConfiguration</source>
        <translation>配置已加载</translation>
    </message>
    <message>
        <source>#FinishedFalshing</source>
        <translation>固件更新完成</translation>
    </message>
    <message>
        <source>#GetInfo</source>
        <translation>正在读取信息：</translation>
    </message>
    <message>
        <source>#GetModuleParameter</source>
        <translation>正在读取控制模块参数，CAN ID </translation>
    </message>
    <message>
        <source>#IdentificationFailed</source>
        <translation>无法识别已连接的控制单元</translation>
    </message>
    <message>
        <source>#LoadConfigurationCanId</source>
        <translation>正在加载配置，CAN ID</translation>
    </message>
    <message>
        <source>#LoadMetaData</source>
        <translation>正在加载配置文档</translation>
    </message>
    <message>
        <source>#ModuleId</source>
        <translation>模块 ID</translation>
    </message>
    <message>
        <source>#NoMetaDataAvailable</source>
        <translation>没有可用的配置文档</translation>
    </message>
    <message>
        <source>#ReadingConfigurationFailed</source>
        <translation>读取配置失败</translation>
    </message>
    <message>
        <source>#RestartConnectedDevice</source>
        <translation>正在重启已连接的控制单元</translation>
    </message>
    <message>
        <source>#SaveRawData</source>
        <translation>正在传输文件</translation>
    </message>
    <message>
        <source>#SetModuleInfo</source>
        <translation>正在读取模块信息</translation>
    </message>
    <message>
        <source>#StartReadingMetaData</source>
        <translation>已收到配置文档</translation>
    </message>
    <message>
        <source>#StartWritingPDUAddresses</source>
        <translation>正在写入模块参数，CAN ID</translation>
    </message>
    <message>
        <source>#StartWritingRAWData</source>
        <translation>正在生成控制单元文件</translation>
    </message>
    <message>
        <source>#StopLiveData</source>
        <translation>正在停止实时数据</translation>
    </message>
    <message>
        <source>#StopMonitoring</source>
        <translation>正在停止连接监控</translation>
    </message>
    <message>
        <source>#WriteCMParams</source>
        <translation>正在写入控制模块参数</translation>
    </message>
    <message>
        <source>#WriteMainCFile</source>
        <translation>正在写入程序</translation>
    </message>
    <message>
        <source>#WriteMetaFile</source>
        <translation>正在写入配置文档</translation>
    </message>
    <message>
        <source>#WriteTimerFile</source>
        <translation>正在写入定时文件</translation>
    </message>
    <message>
        <source>#WritingConfigurationFailed</source>
        <translation>写入配置失败</translation>
    </message>
    <message>
        <source>#checkModuleCompositionFrom</source>
        <translation>正在检查模块组成</translation>
    </message>
    <message>
        <source>#saveDefaultConfiguration</source>
        <translation>正在写入出厂配置</translation>
    </message>
    <message>
        <source>error while reading occured</source>
        <translation>读取时发生错误</translation>
    </message>
    <message>
        <source>error while writing occured</source>
        <translation>写入时发生错误</translation>
    </message>
</context>
<context>
    <name>KantrixActuator</name>
    <message>
        <source>#element</source>
        <translation>单元</translation>
    </message>
</context>
<context>
    <name>KantrixVentSwitchCloseSensor</name>
    <message>
        <source>#switch</source>
        <translation>开关</translation>
    </message>
</context>
<context>
    <name>KantrixVentSwitchOpenSensor</name>
    <message>
        <source>#switch</source>
        <translation>开关</translation>
    </message>
</context>
<context>
    <name>MetaModule</name>
    <message>
        <source>#ControlUnit</source>
        <translation>设备</translation>
    </message>
</context>
<context>
    <name>ModuleController</name>
    <message>
        <source>#ControlUnit</source>
        <translation>设备</translation>
    </message>
</context>
<context>
    <name>NotificationContactSensor</name>
    <message>
        <source>#nfc</source>
        <translation>信号触点</translation>
    </message>
</context>
<context>
    <name>ResetSwitchSensor</name>
    <message>
        <source>#resetSwitch</source>
        <translation>复位开关</translation>
    </message>
</context>
<context>
    <name>SmokeDetectorFaultSensor</name>
    <message>
        <source>#sdl</source>
        <translation>烟感线路</translation>
    </message>
    <message>
        <source>#fault</source>
        <translation>故障</translation>
    </message>
</context>
<context>
    <name>SmokeDetectorSensor</name>
    <message>
        <source>#sdl</source>
        <translation>烟感线路</translation>
    </message>
</context>
<context>
    <name>QTranslator</name>
    <message>
        <source>#Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>#FirmwareVersion</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>#FirmwareDate</source>
        <translation>固件日期</translation>
    </message>
    <message>
        <source>#AvailableFirmwareVersion</source>
        <translation>可用固件版本</translation>
    </message>
    <message>
        <source>#AvailableFirmwareDate</source>
        <translation>可用固件日期</translation>
    </message>
    <message>
        <source>#HardwareRevision</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>#PmeCount</source>
        <translation>电源模块数量</translation>
    </message>
    <message>
        <source>#BatteryType</source>
        <translation>电池类型</translation>
    </message>
    <message>
        <source>#ChargerContantPower1</source>
        <translation>充电器恒流 1</translation>
    </message>
    <message>
        <source>#ChargerContantPower2</source>
        <translation>充电器恒流 2</translation>
    </message>
    <message>
        <source>#DurationChargePhase</source>
        <translation>充电阶段时长</translation>
    </message>
    <message>
        <source>#BatteryMonitoring</source>
        <translation>电池监测</translation>
    </message>
    <message>
        <source>#PowerSupplyMonitoring</source>
        <translation>电源监测</translation>
    </message>
    <message>
        <source>#PowerFailureBehavior</source>
        <translation>电源故障时的行为</translation>
    </message>
    <message>
        <source>#BatteryFailureBehavior</source>
        <translation>电池故障时的行为</translation>
    </message>
    <message>
        <source>#PowerFailureDelay</source>
        <translation>电源故障延时</translation>
    </message>
    <message>
        <source>#SmokeDetectorLineReset</source>
        <translation>烟雾探测器回路复位</translation>
    </message>
    <message>
        <source>#BguEmgOpenSurveillance</source>
        <translation>紧急开启手动按钮监测</translation>
    </message>
    <message>
        <source>#BguEmgCloseSurveillance</source>
        <translation>紧急关闭手动按钮监测</translation>
    </message>
    <message>
        <source>#SDLine1Surveillance</source>
        <translation>烟雾探测器回路 1 监测</translation>
    </message>
    <message>
        <source>#SDLine2Surveillance</source>
        <translation>烟雾探测器回路 2 监测</translation>
    </message>
    <message>
        <source>#AlarmReset</source>
        <translation>报警复位</translation>
    </message>
    <message>
        <source>#AlarmResetDuration</source>
        <translation>报警复位时长</translation>
    </message>
    <message>
        <source>#CM_EMG_CLOSE_DEADMAN</source>
        <translation>紧急关闭（点动模式）</translation>
    </message>
    <message>
        <source>#BMZSignalLine1</source>
        <translation>火灾报警控制器信号线 1</translation>
    </message>
    <message>
        <source>#BMZSignalLine2</source>
        <translation>火灾报警控制器信号线 2</translation>
    </message>
    <message>
        <source>#MaintenanceDateTime</source>
        <translation>维护日期和时间</translation>
    </message>
    <message>
        <source>#FailreFlashing</source>
        <translation>故障指示灯闪烁</translation>
    </message>
    <message>
        <source>#BlockVentilation</source>
        <translation>禁止通风</translation>
    </message>
    <message>
        <source>#CMFlashingLED</source>
        <translation>控制模块闪烁指示灯</translation>
    </message>
    <message>
        <source>#VentModeOpenBtn</source>
        <translation>开启按钮通风模式</translation>
    </message>
    <message>
        <source>#VentModeCloseBtn</source>
        <translation>关闭按钮通风模式</translation>
    </message>
    <message>
        <source>#RestorLowerPrios</source>
        <translation>恢复较低优先级</translation>
    </message>
    <message>
        <source>#OnDelay</source>
        <translation>接通延时</translation>
    </message>
    <message>
        <source>#TurnDelay</source>
        <translation>换向延时</translation>
    </message>
    <message>
        <source>#OffDelay</source>
        <translation>断开延时</translation>
    </message>
    <message>
        <source>#AllowedWindDirection</source>
        <translation>允许风向</translation>
    </message>
    <message>
        <source>#NotContact1Mode</source>
        <translation>信号触点 1 模式</translation>
    </message>
    <message>
        <source>#NotContact1Open</source>
        <translation>信号触点 1 开启</translation>
    </message>
    <message>
        <source>#NotContact1Close</source>
        <translation>信号触点 1 关闭</translation>
    </message>
    <message>
        <source>#NotContact1Inverted</source>
        <translation>信号触点 1 反向</translation>
    </message>
    <message>
        <source>#NotContact2Mode</source>
        <translation>信号触点 2 模式</translation>
    </message>
    <message>
        <source>#NotContact2Open</source>
        <translation>信号触点 2 开启</translation>
    </message>
    <message>
        <source>#NotContact2Close</source>
        <translation>信号触点 2 关闭</translation>
    </message>
    <message>
        <source>#NotContact2Inverted</source>
        <translation>信号触点 2 反向</translation>
    </message>
    <message>
        <source>#IgnoreLockInputAfter</source>
        <translation>此后忽略锁定输入</translation>
    </message>
    <message>
        <source>#Retriggering</source>
        <translation>重复触发</translation>
    </message>
    <message>
        <source>#ShevRuntime</source>
        <translation>排烟运行时间</translation>
    </message>
    <message>
        <source>#OperationMode</source>
        <translation>运行模式</translation>
    </message>
    <message>
        <source>#DGBDuration</source>
        <translation>气弹簧持续时间</translation>
    </message>
    <message>
        <source>#VentRuntime</source>
        <translation>通风运行时间</translation>
    </message>
    <message>
        <source>#MODULE_BLOCKING</source>
        <translation>模块锁定</translation>
    </message>
    <message>
        <source>#GROUP_BLOCKING</source>
        <translation>组锁定</translation>
    </message>
    <message>
        <source>#StrokeEvaluation</source>
        <translation>行程评估</translation>
    </message>
    <message>
        <source>#UseAnalogInput</source>
        <translation>使用模拟输入</translation>
    </message>
    <message>
        <source>#Lower</source>
        <translation>下限</translation>
    </message>
    <message>
        <source>#Higher</source>
        <translation>上限</translation>
    </message>
    <message>
        <source>#Hyseresis</source>
        <translation>滞后</translation>
    </message>
    <message>
        <source>#Stroke1</source>
        <translation>行程 1</translation>
    </message>
    <message>
        <source>#Stroke2</source>
        <translation>行程 2</translation>
    </message>
    <message>
        <source>#Stroke3</source>
        <translation>行程 3</translation>
    </message>
    <message>
        <source>#Stroke4</source>
        <translation>行程 4</translation>
    </message>
    <message>
        <source>#Stroke5</source>
        <translation>行程 5</translation>
    </message>
    <message>
        <source>#Stroke6</source>
        <translation>行程 6</translation>
    </message>
    <message>
        <source>#Rel1SwitchingBehaviour</source>
        <translation>继电器 1 切换方式</translation>
    </message>
    <message>
        <source>#Rel2SwitchingBehaviour</source>
        <translation>继电器 2 切换方式</translation>
    </message>
    <message>
        <source>#Rel3SwitchingBehaviour</source>
        <translation>继电器 3 切换方式</translation>
    </message>
    <message>
        <source>#Rel4SwitchingBehaviour</source>
        <translation>继电器 4 切换方式</translation>
    </message>
    <message>
        <source>#Rel5SwitchingBehaviour</source>
        <translation>继电器 5 切换方式</translation>
    </message>
    <message>
        <source>#Rel6SwitchingBehaviour</source>
        <translation>继电器 6 切换方式</translation>
    </message>
    <message>
        <source>#Rel1SignalBehavior</source>
        <translation>继电器 1 信号方式</translation>
    </message>
    <message>
        <source>#Rel2SignalBehavior</source>
        <translation>继电器 2 信号方式</translation>
    </message>
    <message>
        <source>#Rel3SignalBehavior</source>
        <translation>继电器 3 信号方式</translation>
    </message>
    <message>
        <source>#Rel4SignalBehavior</source>
        <translation>继电器 4 信号方式</translation>
    </message>
    <message>
        <source>#Rel5SignalBehavior</source>
        <translation>继电器 5 信号方式</translation>
    </message>
    <message>
        <source>#Rel6SignalBehavior</source>
        <translation>继电器 6 信号方式</translation>
    </message>
    <message>
        <source>#Rel1TimerDuration</source>
        <translation>继电器 1 定时时长</translation>
    </message>
    <message>
        <source>#Rel2TimerDuration</source>
        <translation>继电器 2 定时时长</translation>
    </message>
    <message>
        <source>#Rel3TimerDuration</source>
        <translation>继电器 3 定时时长</translation>
    </message>
    <message>
        <source>#Rel4TimerDuration</source>
        <translation>继电器 4 定时时长</translation>
    </message>
    <message>
        <source>#Rel5TimerDuration</source>
        <translation>继电器 5 定时时长</translation>
    </message>
    <message>
        <source>#Rel6TimerDuration</source>
        <translation>继电器 6 定时时长</translation>
    </message>
    <message>
        <source>#WindSensor</source>
        <translation>风传感器</translation>
    </message>
    <message>
        <source>#RainSensor</source>
        <translation>雨传感器</translation>
    </message>
    <message>
        <source>#UseWindDirectionIndicator</source>
        <translation>使用风向指示器</translation>
    </message>
    <message>
        <source>#HighThreshold</source>
        <translation>高阈值</translation>
    </message>
    <message>
        <source>#MiddleThreshold</source>
        <translation>中阈值</translation>
    </message>
    <message>
        <source>#LowerThreshold</source>
        <translation>低阈值</translation>
    </message>
    <message>
        <source>#Deactivate</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>#TevarinSensor</source>
        <translation>Tevarin 传感器</translation>
    </message>
    <message>
        <source>#ClosingContact</source>
        <translation>常开触点</translation>
    </message>
    <message>
        <source>#Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>#ShowFailure</source>
        <translation>显示故障</translation>
    </message>
    <message>
        <source>#ShowFailureAndTriggerShev</source>
        <translation>显示故障并触发排烟</translation>
    </message>
    <message>
        <source>#ShowFailureAndEvaluateSmokeDetectors</source>
        <translation>显示故障并评估烟雾探测器</translation>
    </message>
    <message>
        <source>#NoChanges</source>
        <translation>不变</translation>
    </message>
    <message>
        <source>#CloseWindows</source>
        <translation>关闭窗户</translation>
    </message>
    <message>
        <source>#OpenWindows</source>
        <translation>打开窗户</translation>
    </message>
    <message>
        <source>#WindspeedLow</source>
        <translation>风速低</translation>
    </message>
    <message>
        <source>#WindspeedMiddle</source>
        <translation>风速中</translation>
    </message>
    <message>
        <source>#WindspeedHigh</source>
        <translation>风速高</translation>
    </message>
    <message>
        <source>#CollectedSignal</source>
        <translation>汇总信号</translation>
    </message>
    <message>
        <source>#LastWins</source>
        <translation>后者优先</translation>
    </message>
    <message>
        <source>#TimedSignal</source>
        <translation>定时信号</translation>
    </message>
    <message>
        <source>#PermanentSignal</source>
        <translation>持续信号</translation>
    </message>
    <message>
        <source>#SelfSustain</source>
        <translation>自保持</translation>
    </message>
    <message>
        <source>#SelfSustainWithStop</source>
        <translation>带停止的自保持</translation>
    </message>
    <message>
        <source>#Deadman</source>
        <translation>点动</translation>
    </message>
    <message>
        <source>#ImpulseGenerator</source>
        <translation>脉冲发生器</translation>
    </message>
    <message>
        <source>#BguCloseReset</source>
        <translation>通过关闭手动按钮复位</translation>
    </message>
    <message>
        <source>#FrontButtonDoesReset</source>
        <translation>通过前面板按钮复位</translation>
    </message>
    <message>
        <source>#BguCloseAndFrontButtonDoesReset</source>
        <translation>通过关闭手动按钮和前面板按钮复位</translation>
    </message>
    <message>
        <source>#ShevResetImmediately</source>
        <translation>立即复位排烟</translation>
    </message>
    <message>
        <source>#Shev10SecOverride</source>
        <translation>排烟 10 秒覆盖</translation>
    </message>
    <message>
        <source>#Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>#MagneticClamp</source>
        <translation>电磁吸合器</translation>
    </message>
    <message>
        <source>#GasPressure</source>
        <translation>气弹簧</translation>
    </message>
    <message>
        <source>#PowerSavingMode</source>
        <translation>节能模式</translation>
    </message>
    <message>
        <source>#CloseAllWindows</source>
        <translation>关闭所有窗户</translation>
    </message>
    <message>
        <source>#OpenAllWindows</source>
        <translation>打开所有窗户</translation>
    </message>
    <message>
        <source>#AllowVentilation</source>
        <translation>允许通风</translation>
    </message>
    <message>
        <source>#CloseVentilation</source>
        <translation>关闭通风</translation>
    </message>
    <message>
        <source>#OpenVentilation</source>
        <translation>打开通风</translation>
    </message>
    <message>
        <source>#StandardLED</source>
        <translation>标准指示灯</translation>
    </message>
    <message>
        <source>#Alternative</source>
        <translation>备选</translation>
    </message>
    <message>
        <source>#Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>#Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>#Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>#Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>#Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>#Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>#Modules</source>
        <translation>模块</translation>
    </message>
    <message>
        <source>#ControlUnit</source>
        <translation>控制单元</translation>
    </message>
    <message>
        <source>#CommonValues</source>
        <translation>通用值</translation>
    </message>
    <message>
        <source>#LEDs</source>
        <translation>指示灯</translation>
    </message>
    <message>
        <source>#OperationLed</source>
        <translation>运行指示灯</translation>
    </message>
    <message>
        <source>#FailureLed</source>
        <translation>故障指示灯</translation>
    </message>
    <message>
        <source>#AlarmLed</source>
        <translation>报警指示灯</translation>
    </message>
    <message>
        <source>#Inputs</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>#Sensors</source>
        <translation>传感器</translation>
    </message>
    <message>
        <source>#ExternLeds</source>
        <translation>外部指示灯</translation>
    </message>
    <message>
        <source>#ControlVoltage</source>
        <translation>控制电压</translation>
    </message>
    <message>
        <source>#StateVentSwitch</source>
        <translation>通风开关状态</translation>
    </message>
    <message>
        <source>#State1</source>
        <translation>状态 1</translation>
    </message>
    <message>
        <source>#Cycles1</source>
        <translation>循环次数 1</translation>
    </message>
    <message>
        <source>#State2</source>
        <translation>状态 2</translation>
    </message>
    <message>
        <source>#Cycles2</source>
        <translation>循环次数 2</translation>
    </message>
    <message>
        <source>#State3</source>
        <translation>状态 3</translation>
    </message>
    <message>
        <source>#Cycles3</source>
        <translation>循环次数 3</translation>
    </message>
    <message>
        <source>#MetaData</source>
        <translation>元数据</translation>
    </message>
    <message>
        <source>#AlaramState</source>
        <translation>报警状态</translation>
    </message>
    <message>
        <source>#CanId</source>
        <translation>CAN 标识</translation>
    </message>
    <message>
        <source>#MaxCanId</source>
        <translation>最大 CAN 标识</translation>
    </message>
    <message>
        <source>#Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>#PowerSupply</source>
        <translation>电源</translation>
    </message>
    <message>
        <source>#VoltagePowerSupply</source>
        <translation>电源电压</translation>
    </message>
    <message>
        <source>#PowerSupplyLed</source>
        <translation>电源指示灯</translation>
    </message>
    <message>
        <source>#BatteryLed</source>
        <translation>电池指示灯</translation>
    </message>
    <message>
        <source>#Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>#VoltageBattery</source>
        <translation>电池电压</translation>
    </message>
    <message>
        <source>#PowerBattery</source>
        <translation>电池功率</translation>
    </message>
    <message>
        <source>#StatusPowerSupply</source>
        <translation>电源状态</translation>
    </message>
    <message>
        <source>#StatusBattery</source>
        <translation>电池状态</translation>
    </message>
    <message>
        <source>#StateBguEmgOpen</source>
        <translation>紧急开启手动按钮状态</translation>
    </message>
    <message>
        <source>#SmokeDetectorLine1</source>
        <translation>烟雾探测器回路 1</translation>
    </message>
    <message>
        <source>#SmokeDetectorLine2</source>
        <translation>烟雾探测器回路 2</translation>
    </message>
    <message>
        <source>#StateBguEmgClose</source>
        <translation>紧急关闭手动按钮状态</translation>
    </message>
    <message>
        <source>#StateResetBtn</source>
        <translation>复位按钮状态</translation>
    </message>
    <message>
        <source>#Relay</source>
        <translation>继电器</translation>
    </message>
    <message>
        <source>#StateNotificationContact</source>
        <translation>信号触点状态</translation>
    </message>
    <message>
        <source>#OpenLED</source>
        <translation>开启指示灯</translation>
    </message>
    <message>
        <source>#CloseLED</source>
        <translation>关闭指示灯</translation>
    </message>
    <message>
        <source>#WiringState</source>
        <translation>接线状态</translation>
    </message>
    <message>
        <source>#LsineMonitoring</source>
        <translation>线路监测</translation>
    </message>
    <message>
        <source>#NotificationContact1</source>
        <translation>信号触点 1</translation>
    </message>
    <message>
        <source>#NotificationContact2</source>
        <translation>信号触点 2</translation>
    </message>
    <message>
        <source>#DriveLine</source>
        <translation>驱动线路</translation>
    </message>
    <message>
        <source>#Cycles</source>
        <translation>循环次数</translation>
    </message>
    <message>
        <source>#StateDriveLine</source>
        <translation>驱动线路状态</translation>
    </message>
    <message>
        <source>#Count</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>#AnalogInpupt1</source>
        <translation>模拟输入 1</translation>
    </message>
    <message>
        <source>#AnalogInpupt2</source>
        <translation>模拟输入 2</translation>
    </message>
    <message>
        <source>#Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>#Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>#CurrentDriveLineVoltage</source>
        <translation>驱动线路当前电压</translation>
    </message>
    <message>
        <source>#State4</source>
        <translation>状态 4</translation>
    </message>
    <message>
        <source>#Cycles4</source>
        <translation>循环次数 4</translation>
    </message>
    <message>
        <source>#State5</source>
        <translation>状态 5</translation>
    </message>
    <message>
        <source>#Cycles5</source>
        <translation>循环次数 5</translation>
    </message>
    <message>
        <source>#State6</source>
        <translation>状态 6</translation>
    </message>
    <message>
        <source>#Cycles6</source>
        <translation>循环次数 6</translation>
    </message>
    <message>
        <source>#WindLed</source>
        <translation>风指示灯</translation>
    </message>
    <message>
        <source>#RainLed</source>
        <translation>雨指示灯</translation>
    </message>
    <message>
        <source>#Rain</source>
        <translation>雨</translation>
    </message>
    <message>
        <source>#WindSpeed</source>
        <translation>风速</translation>
    </message>
    <message>
        <source>#CurrentWindDirection</source>
        <translation>当前风向</translation>
    </message>
    <message>
        <source>#ControlWinddirection</source>
        <translation>控制风向</translation>
    </message>
    <message>
        <source>#Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>#SuppliedInBatteryMode</source>
        <translation>电池模式下供电</translation>
    </message>
    <message>
        <source>#notSuppliedInBatteryMode</source>
        <translation>电池模式下不供电</translation>
    </message>
    <message>
        <source>#None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>#PulseGenerator</source>
        <translation>脉冲发生器</translation>
    </message>
    <message>
        <source>#AnalogInput1</source>
        <translation>模拟输入 1</translation>
    </message>
    <message>
        <source>#AnalogInput2</source>
        <translation>模拟输入 2</translation>
    </message>
    <message>
        <source>#AnalogInput3</source>
        <translation>模拟输入 3</translation>
    </message>
    <message>
        <source>#AnalogInput4</source>
        <translation>模拟输入 4</translation>
    </message>
    <message>
        <source>#AnalogInput5</source>
        <translation>模拟输入 5</translation>
    </message>
    <message>
        <source>#AnalogInput6</source>
        <translation>模拟输入 6</translation>
    </message>
    <message>
        <source>#OK</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>#ShortCircuit</source>
        <translation>短路</translation>
    </message>
    <message>
        <source>#DeepDischarge</source>
        <translation>深度放电</translation>
    </message>
    <message>
        <source>#Missing</source>
        <translation>缺失</translation>
    </message>
    <message>
        <source>#LoadManDefect</source>
        <translation>充电控制器故障</translation>
    </message>
    <message>
        <source>#On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>#ErrorSup</source>
        <translation>供电错误</translation>
    </message>
    <message>
        <source>#ErrorCl1</source>
        <translation>关闭线路 1 错误</translation>
    </message>
    <message>
        <source>#ErrorCl2</source>
        <translation>关闭线路 2 错误</translation>
    </message>
    <message>
        <source>#ErrorRel</source>
        <translation>继电器错误</translation>
    </message>
    <message>
        <source>#Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>#Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>#Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>#Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>#MovingOpen</source>
        <translation>正在开启</translation>
    </message>
    <message>
        <source>#MovingClose</source>
        <translation>正在关闭</translation>
    </message>
    <message>
        <source>#Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>#No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>#AllFree</source>
        <translation>全部空闲</translation>
    </message>
    <message>
        <source>#NW</source>
        <translation>西北</translation>
    </message>
    <message>
        <source>#W</source>
        <translation>西</translation>
    </message>
    <message>
        <source>#SW</source>
        <translation>西南</translation>
    </message>
    <message>
        <source>#S</source>
        <translation>南</translation>
    </message>
    <message>
        <source>#SE</source>
        <translation>东南</translation>
    </message>
    <message>
        <source>#E</source>
        <translation>东</translation>
    </message>
    <message>
        <source>#NE</source>
        <translation>东北</translation>
    </message>
    <message>
        <source>#N</source>
        <translation>北</translation>
    </message>
    <message>
        <source>#BGU</source>
        <translation>手动报警按钮</translation>
    </message>
    <message>
        <source>#SD1</source>
        <translation>烟雾探测器 1</translation>
    </message>
    <message>
        <source>#SD2</source>
        <translation>烟雾探测器 2</translation>
    </message>
    <message>
        <source>#Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>#InvertedDirection</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>#CanActivateShev</source>
        <translation>可触发排烟</translation>
    </message>
    <message>
        <source>#OpenDelay</source>
        <translation>开启延时</translation>
    </message>
    <message>
        <source>#CanResetShev</source>
        <translation>可复位排烟</translation>
    </message>
    <message>
        <source>#CloseWhenReset</source>
        <translation>复位时关闭</translation>
    </message>
    <message>
        <source>#CloseDelay</source>
        <translation>关闭延时</translation>
    </message>
    <message>
        <source>#BGUOpenFailure</source>
        <translation>手动按钮开启故障</translation>
    </message>
    <message>
        <source>#BGUResetFailure</source>
        <translation>手动按钮复位故障</translation>
    </message>
    <message>
        <source>#SD1Fault</source>
        <translation>烟雾探测器 1 故障</translation>
    </message>
    <message>
        <source>#SD2Fault</source>
        <translation>烟雾探测器 2 故障</translation>
    </message>
    <message>
        <source>#Maintenance</source>
        <translation>维护</translation>
    </message>
    <message>
        <source>#Contact</source>
        <translation>触点</translation>
    </message>
    <message>
        <source>#Failure</source>
        <translation>故障</translation>
    </message>
    <message>
        <source>#Stroke</source>
        <translation>行程</translation>
    </message>
    <message>
        <source>#BatteryFailure</source>
        <translation>电池故障</translation>
    </message>
    <message>
        <source>#PowerFailure</source>
        <translation>电源故障</translation>
    </message>
    <message>
        <source>#delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>#automation</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>#NONE</source>
        <translation>无</translation>
    </message>
    <message>
        <source>#OPEN</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>#CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>#RESET</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>#Jan</source>
        <translation>1月</translation>
    </message>
    <message>
        <source>#Feb</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>#Mar</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>#Apr</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>#May</source>
        <translation>5月</translation>
    </message>
    <message>
        <source>#Jun</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>#Jul</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>#Aug</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>#Sep</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>#Oct</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>#Nov</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>#Dec</source>
        <translation>12月</translation>
    </message>
    <message>
        <source>#Mo</source>
        <translation>周一</translation>
    </message>
    <message>
        <source>#Di</source>
        <translation>周二</translation>
    </message>
    <message>
        <source>#Mi</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>#Do</source>
        <translation>周四</translation>
    </message>
    <message>
        <source>#Fr</source>
        <translation>周五</translation>
    </message>
    <message>
        <source>#Sa</source>
        <translation>周六</translation>
    </message>
    <message>
        <source>#So</source>
        <translation>周日</translation>
    </message>
    <message>
        <source>#o&apos;clock</source>
        <translation>点</translation>
    </message>
    <message>
        <source>#ShevGroups</source>
        <translation>排烟组</translation>
    </message>
    <message>
        <source>#VentGroups</source>
        <translation>通风组</translation>
    </message>
    <message>
        <source>#WeatherGroups</source>
        <translation>天气组</translation>
    </message>
    <message>
        <source>#NotificationGroups</source>
        <translation>通知组</translation>
    </message>
    <message>
        <source>#KnxGroups</source>
        <translation>KNX 组</translation>
    </message>
    <message>
        <source>#Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>#CanOpenWindows</source>
        <translation>可打开窗户</translation>
    </message>
    <message>
        <source>#OpenStrok</source>
        <translation>开启行程</translation>
    </message>
    <message>
        <source>#OpenSpeed</source>
        <translation>开启速度</translation>
    </message>
    <message>
        <source>#CanCloseWindows</source>
        <translation>可关闭窗户</translation>
    </message>
    <message>
        <source>#CloseStrok</source>
        <translation>关闭行程</translation>
    </message>
    <message>
        <source>#CloseSpeed</source>
        <translation>关闭速度</translation>
    </message>
    <message>
        <source>#Outp</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>#LowThreshold</source>
        <translation>低阈值</translation>
    </message>
    <message>
        <source>#Wind</source>
        <translation>风</translation>
    </message>
    <message>
        <source>#KnxGroup</source>
        <translation>KNX 组</translation>
    </message>
    <message>
        <source>#BlockSensor</source>
        <translation>锁定传感器</translation>
    </message>
    <message>
        <source>#CanFailure</source>
        <translation>CAN 故障</translation>
    </message>
    <message>
        <source>#AnalogInput</source>
        <translation>模拟输入</translation>
    </message>
    <message>
        <source>#BusBGUFailure</source>
        <translation>总线手动按钮故障</translation>
    </message>
    <message>
        <source>#DataPoints</source>
        <translation>数据点</translation>
    </message>
    <message>
        <source>#BusBgu</source>
        <translation>总线手动按钮</translation>
    </message>
    <message>
        <source>#BusCan</source>
        <translation>CAN 总线</translation>
    </message>
    <message>
        <source>#BusKnx</source>
        <translation>KNX 总线</translation>
    </message>
    <message>
        <source>#Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>#SmokeDetector</source>
        <translation>烟雾探测器</translation>
    </message>
    <message>
        <source>#ShevGroup</source>
        <translation>排烟组</translation>
    </message>
    <message>
        <source>#VentGroup</source>
        <translation>通风组</translation>
    </message>
    <message>
        <source>#WeatherGroup</source>
        <translation>天气组</translation>
    </message>
    <message>
        <source>#NotificationGroup</source>
        <translation>通知组</translation>
    </message>
    <message>
        <source>#Addresses</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>#InputAddresses</source>
        <translation>输入地址</translation>
    </message>
    <message>
        <source>#OutputAddresses</source>
        <translation>输出地址</translation>
    </message>
    <message>
        <source>#CreatedOn</source>
        <translation>创建于</translation>
    </message>
    <message>
        <source>#VersionNo</source>
        <translation>版本号</translation>
    </message>
    <message>
        <source>#Page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>#From</source>
        <translation>共</translation>
    </message>
    <message>
        <source>#CustomerData</source>
        <translation>客户</translation>
    </message>
    <message>
        <source>#ConstructorData</source>
        <translation>安装方</translation>
    </message>
    <message>
        <source>#ObjectData</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>#ServiceDate</source>
        <translation>服务日期</translation>
    </message>
    <message>
        <source>#ServiceRepresentative</source>
        <translation>服务人员</translation>
    </message>
    <message>
        <source>#UserSignedIn</source>
        <translation>登录用户</translation>
    </message>
    <message>
        <source>#ERROR: Logtext missing!</source>
        <translation>错误：缺少日志文本！</translation>
    </message>
    <message>
        <source>#CM+ startup V%1.%2.%3</source>
        <translation>控制模块已启动，固件 V%1.%2.%3</translation>
    </message>
    <message>
        <source>#WATCHDOG RESET!!!</source>
        <translation>看门狗复位！</translation>
    </message>
    <message>
        <source>#RTOS Malloc fail!!!</source>
        <translation>操作系统：内存分配失败！</translation>
    </message>
    <message>
        <source>#TASK STACK CORRUPTED!</source>
        <translation>任务堆栈损坏！</translation>
    </message>
    <message>
        <source>#UPS fault!</source>
        <translation>UPS 故障！</translation>
    </message>
    <message>
        <source>#UPS ok</source>
        <translation>UPS 正常</translation>
    </message>
    <message>
        <source>#ETH ll_init failure!</source>
        <translation>以太网初始化失败！</translation>
    </message>
    <message>
        <source>#IP from DHCP: %1.%2.%3.%4</source>
        <translation>DHCP 分配的 IP：%1.%2.%3.%4</translation>
    </message>
    <message>
        <source>#DHCP timeout, static IP: %1.%2.%3.%4</source>
        <translation>DHCP 超时，静态 IP：%1.%2.%3.%4</translation>
    </message>
    <message>
        <source>#Couldn&apos;t open or buffer the ethcfg.jsn file!</source>
        <translation>无法打开或读取文件 ethcfg.jsn！</translation>
    </message>
    <message>
        <source>#Write CM-Params: malloc failed!</source>
        <translation>写入控制模块参数：内存分配失败！</translation>
    </message>
    <message>
        <source>#hubf_setestr_fkt(): not enough heap...</source>
        <translation>hubf_setestr_fkt()：内存不足</translation>
    </message>
    <message>
        <source>#ID %1: power save switch off</source>
        <translation>模块 %1：节能已关闭</translation>
    </message>
    <message>
        <source>#ID %1: couldn&apos;t set selector!</source>
        <translation>模块 %1：无法设置选择器！</translation>
    </message>
    <message>
        <source>#ID %1: couldn&apos;t reset selector!</source>
        <translation>模块 %1：无法复位选择器！</translation>
    </message>
    <message>
        <source>#mbf_querysystem(): konfig present, %1 IOM&apos;s are missing!</source>
        <translation>系统查询：配置存在，缺少 %1 个输入/输出模块！</translation>
    </message>
    <message>
        <source>#WM %1: wind %2</source>
        <translation>气象模块 %1：有风 %2</translation>
    </message>
    <message>
        <source>#WM %1: no wind %2</source>
        <translation>气象模块 %1：无风 %2</translation>
    </message>
    <message>
        <source>#WM %1: rain</source>
        <translation>气象模块 %1：有雨</translation>
    </message>
    <message>
        <source>#WM %1: no rain</source>
        <translation>气象模块 %1：无雨</translation>
    </message>
    <message>
        <source>#Power good!</source>
        <translation>电源正常！</translation>
    </message>
    <message>
        <source>#Power Fail!</source>
        <translation>电源故障！</translation>
    </message>
    <message>
        <source>#Battery Fail!</source>
        <translation>电池故障！</translation>
    </message>
    <message>
        <source>#No IOM, starting Test...</source>
        <translation>无输入/输出模块，正在开始测试...</translation>
    </message>
    <message>
        <source>#Boottime %1 ms</source>
        <translation>启动时间 %1 毫秒</translation>
    </message>
    <message>
        <source>#PicoC has ended...</source>
        <translation>应用程序已结束...</translation>
    </message>
    <message>
        <source>#ID %1: WRG missing!</source>
        <translation>模块 %1：缺少风向指示器！</translation>
    </message>
    <message>
        <source>#RVS250 fault %1</source>
        <translation>总线信号系统故障 %1</translation>
    </message>
    <message>
        <source>#RVS250 ok</source>
        <translation>总线信号系统正常</translation>
    </message>
    <message>
        <source>#ID %1: RWA-LZM-Stop</source>
        <translation>模块 %1：排烟运行时间已到，已停止</translation>
    </message>
    <message>
        <source>#ID %1: LZM-Stop</source>
        <translation>模块 %1：运行时间已到，已停止</translation>
    </message>
    <message>
        <source>#ID %1: auto-close</source>
        <translation>模块 %1：自动关闭</translation>
    </message>
    <message>
        <source>#Malloc-Fail timer struct member %1!</source>
        <translation>定时器条目 %1 内存分配失败！</translation>
    </message>
    <message>
        <source>#Couldn&apos;t open or buffer the timer list file!</source>
        <translation>无法打开或读取定时器列表文件！</translation>
    </message>
    <message>
        <source>#Delay timer %1 not available!</source>
        <translation>延时定时器 %1 不可用！</translation>
    </message>
    <message>
        <source>#Couldn&apos;t open or buffer the wificfg file!</source>
        <translation>无法打开或读取 Wi-Fi 配置文件！</translation>
    </message>
    <message>
        <source>#WiFi Server enabled, IP %1.%2.%3.%4, Port %5</source>
        <translation>Wi-Fi 服务器已启用，IP %1.%2.%3.%4，端口 %5</translation>
    </message>
    <message>
        <source>#Wifi: couldn&apos;t enable server: %1</source>
        <translation>Wi-Fi：无法启用服务器：%1</translation>
    </message>
    <message>
        <source>#Wifi: couldn&apos;t disable server: %1</source>
        <translation>Wi-Fi：无法停用服务器：%1</translation>
    </message>
    <message>
        <source>#CAN: asciitx failure!</source>
        <translation>CAN：文本传输失败！</translation>
    </message>
    <message>
        <source>#canf_tx_pcmsg: Queue Failure!</source>
        <translation>canf_tx_pcmsg：队列错误！</translation>
    </message>
    <message>
        <source>#canf_sendframe: Queue Failure!</source>
        <translation>canf_sendframe：队列错误！</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: process running!</source>
        <translation>canf_rdfile_wrusb：进程运行中！</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: Queue Fail!</source>
        <translation>canf_rdfile_wrusb：队列错误！</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: Queue 2/3 Fail!</source>
        <translation>canf_rdfile_wrusb：队列 2/3 错误！</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: Queue 3/3 Fail!</source>
        <translation>canf_rdfile_wrusb：队列 3/3 错误！</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: receive 1 timeout!</source>
        <translation>canf_rdfile_wrusb：接收 1 超时！</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: receive 2 timeout!</source>
        <translation>canf_rdfile_wrusb：接收 2 超时！</translation>
    </message>
    <message>
        <source>#canf_send_multi: Queue 0 Fail!</source>
        <translation>canf_send_multi：队列 0 错误！</translation>
    </message>
    <message>
        <source>#canf_send_multi: process running!</source>
        <translation>canf_send_multi：进程运行中！</translation>
    </message>
    <message>
        <source>#canf_send_multi: Queue %1 Fail!</source>
        <translation>canf_send_multi：队列 %1 错误！</translation>
    </message>
    <message>
        <source>#canfi_rec_pcframe: error!</source>
        <translation>canfi_rec_pcframe：错误！</translation>
    </message>
    <message>
        <source>#iniShevGroup mallocFail!!</source>
        <translation>排烟组初始化：内存分配失败！</translation>
    </message>
    <message>
        <source>#iniVhevGroup mallocFail!!</source>
        <translation>通风组初始化：内存分配失败！</translation>
    </message>
    <message>
        <source>#iniWeatherGroup mallocFail!!</source>
        <translation>天气组初始化：内存分配失败！</translation>
    </message>
    <message>
        <source>#iniNotifiGroup mallocFail!!</source>
        <translation>通知组初始化：内存分配失败！</translation>
    </message>
    <message>
        <source>#FWUPDATE requested, no flash needed!</source>
        <translation>已请求固件更新，无需烧写！</translation>
    </message>
    <message>
        <source>#FWUPDATE requested, flashing...</source>
        <translation>已请求固件更新，正在烧写...</translation>
    </message>
    <message>
        <source>#ID %1: Powersupply or Driveline fault!</source>
        <translation>模块 %1：电源或驱动线路故障！</translation>
    </message>
    <message>
        <source>#ID %1, vent command: close</source>
        <translation>模块 %1，通风命令：关闭</translation>
    </message>
    <message>
        <source>#ID %1, vent command: open</source>
        <translation>模块 %1，通风命令：开启</translation>
    </message>
    <message>
        <source>#ID %1, vent command: stop</source>
        <translation>模块 %1，通风命令：停止</translation>
    </message>
    <message>
        <source>#ID %1, mk1: %2</source>
        <translation>模块 %1，信号触点 1：%2</translation>
    </message>
    <message>
        <source>#ID %1, mk2: %2</source>
        <translation>模块 %1，信号触点 2：%2</translation>
    </message>
    <message>
        <source>#ID %1: AN1</source>
        <translation>模块 %1：模拟输入 1</translation>
    </message>
    <message>
        <source>#ID %1: AN2</source>
        <translation>模块 %1：模拟输入 2</translation>
    </message>
    <message>
        <source>#ID %1, threshold %2: %3</source>
        <translation>模块 %1，阈值 %2：%3</translation>
    </message>
    <message>
        <source>#ID %1, open position: %2</source>
        <translation>模块 %1，开启位置：%2</translation>
    </message>
    <message>
        <source>#ID %1, closed position: %2</source>
        <translation>模块 %1，关闭位置：%2</translation>
    </message>
    <message>
        <source>#ID %1: reset pushed</source>
        <translation>模块 %1：已按下复位按钮</translation>
    </message>
    <message>
        <source>#ID %1: HSE Alarm!</source>
        <translation>模块 %1：手动报警按钮报警！</translation>
    </message>
    <message>
        <source>#ID %1: RM1 Alarm!</source>
        <translation>模块 %1：烟雾探测器 1 报警！</translation>
    </message>
    <message>
        <source>#ID %1: RM2 Alarm!</source>
        <translation>模块 %1：烟雾探测器 2 报警！</translation>
    </message>
    <message>
        <source>#ID %1: Alarm reset!</source>
        <translation>模块 %1：报警已复位！</translation>
    </message>
    <message>
        <source>#ID %1, HSE fault: %2</source>
        <translation>模块 %1，手动报警按钮故障：%2</translation>
    </message>
    <message>
        <source>#ID %1, RM1 fault: %2</source>
        <translation>模块 %1，烟雾探测器 1 故障：%2</translation>
    </message>
    <message>
        <source>#ID %1, RM2 fault: %2</source>
        <translation>模块 %1，烟雾探测器 2 故障：%2</translation>
    </message>
    <message>
        <source>#ID %1, NZ fault: %2</source>
        <translation>模块 %1，紧急关闭故障：%2</translation>
    </message>
    <message>
        <source>#Service state: %1</source>
        <translation>服务状态：%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open or buffer the mqtt.jsn file!</source>
        <translation>无法打开或读取文件 mqtt.jsn！</translation>
    </message>
    <message>
        <source>CAN Filewrite TMO %1!</source>
        <translation>CAN 文件写入超时 %1！</translation>
    </message>
    <message>
        <source>canf_send_ping: Queue Fail!</source>
        <translation>canf_send_ping：队列错误！</translation>
    </message>
    <message>
        <source>JSON CAN receive failure %1!</source>
        <translation>JSON CAN 接收错误 %1！</translation>
    </message>
    <message>
        <source>CAN rec multi fail %1!</source>
        <translation>CAN 多帧接收失败 %1！</translation>
    </message>
    <message>
        <source>JSON Par len fault: %1!</source>
        <translation>JSON 参数长度错误：%1！</translation>
    </message>
    <message>
        <source>CAN rec multi: no data!</source>
        <translation>CAN 多帧接收：无数据！</translation>
    </message>
    <message>
        <source>TEST %1: %2</source>
        <translation>测试 %1：%2</translation>
    </message>
    <message>
        <source>CAN rec multi: malloc fail!</source>
        <translation>CAN 多帧接收：内存分配失败！</translation>
    </message>
    <message>
        <source>Sem deadlock %1!</source>
        <translation>信号量死锁 %1！</translation>
    </message>
    <message>
        <source>usbf_read_long() fault %1!</source>
        <translation>USB 读取错误 %1！</translation>
    </message>
    <message>
        <source>ID %1, vent command: idle</source>
        <translation>模块 %1，通风命令：空闲</translation>
    </message>
    <message>
        <source>Too many IM-K!</source>
        <translation>KNX 模块过多！</translation>
    </message>
    <message>
        <source>Too many KXM!</source>
        <translation>驱动线路模块过多！</translation>
    </message>
    <message>
        <source>Out of fb callback slots!</source>
        <translation>反馈回调槽位已用尽！</translation>
    </message>
    <message>
        <source>MQTT topic too large: %1</source>
        <translation>MQTT 主题过长：%1</translation>
    </message>
    <message>
        <source>IP from DHCP: %1.%2.%3.%4</source>
        <translation>DHCP 分配的 IP 地址：%1.%2.%3.%4</translation>
    </message>
    <message>
        <source>Static IP address: %1.%2.%3.%4</source>
        <translation>静态 IP 地址：%1.%2.%3.%4</translation>
    </message>
    <message>
        <source>Exception %1 occured!</source>
        <translation>发生异常 %1！</translation>
    </message>
    <message>
        <source>FC06 fault %1, cid %2</source>
        <translation>功能码 06 错误 %1，CAN 标识 %2</translation>
    </message>
    <message>
        <source>Event Group type %1 call with wrong module id: %2!</source>
        <translation>事件组类型 %1 使用了错误的模块标识调用：%2！</translation>
    </message>
    <message>
        <source>Shev group trigger prio %1 cmd %2</source>
        <translation>排烟组触发，优先级 %1，命令 %2</translation>
    </message>
    <message>
        <source>Event Queue full!</source>
        <translation>事件队列已满！</translation>
    </message>
    <message>
        <source>WM %1 wind direction change: %2</source>
        <translation>气象模块 %1 风向变化：%2</translation>
    </message>
    <message>
        <source>WM %1 fault state: %2</source>
        <translation>气象模块 %1 故障状态：%2</translation>
    </message>
    <message>
        <source>#Actuators</source>
        <translation>执行器</translation>
    </message>
</context>
<context>
    <name>StandardModuleModel</name>
    <message>
        <source>#ControlUnit</source>
        <translation>设备</translation>
    </message>
</context>
<context>
    <name>ModuleManager</name>
    <message>
        <source>#AddModules</source>
        <translation>添加模块</translation>
    </message>
    <message>
        <source>#CanIdAlreadyInUse</source>
        <translation>CAN-ID 已被占用</translation>
    </message>
</context>
<context>
    <name>Pelto</name>
    <message>
        <source>#CancelLoading</source>
        <translation>取消加载</translation>
    </message>
    <message>
        <source>#StartVirtualDevice</source>
        <translation>启动虚拟设备</translation>
    </message>
    <message>
        <source>#StartPlugin</source>
        <translation>启动插件</translation>
    </message>
    <message>
        <source>#StartSearchingControlUnit</source>
        <translation>开始搜索控制单元</translation>
    </message>
    <message>
        <source>#ShowStartOptionsForProduct</source>
        <translation>显示产品的启动选项</translation>
    </message>
    <message>
        <source>#CheckingForUpdates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>#DownloadingUpdate</source>
        <translation>正在下载更新</translation>
    </message>
    <message>
        <source>#InstallUpdate</source>
        <translation>安装更新</translation>
    </message>
    <message>
        <source>#QuitApplication</source>
        <translation>应用程序已退出</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>#AboutText</source>
        <translation>窗户驱动控制单元的调试和配置工具。</translation>
    </message>
    <message>
        <source>#Build</source>
        <translation>构建</translation>
    </message>
    <message>
        <source>#Version</source>
        <translation>版本</translation>
    </message>
</context>
<context>
    <name>CompanyHeader</name>
    <message>
        <source>#HINT_ABOUT</source>
        <translation>关于 Pelto</translation>
    </message>
    <message>
        <source>#HINT_CHECK_FOR_UPDATES</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>#HINT_USER_SETTINGS</source>
        <translation>用户设置</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>#HINT_BACK_BUTTON</source>
        <translation>返回产品选择</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>#PleaseWait</source>
        <translation>请稍候……</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>#AnnouncementText</source>
        <translation>此版本的 Pelto 将由后续程序取代，后续程序发布后将不再继续开发。您可以在我们的下载页面找到新版本。</translation>
    </message>
    <message>
        <source>#AnnouncementTitle</source>
        <translation>关于此版本</translation>
    </message>
    <message>
        <source>#Are you sure you want to close the software?</source>
        <translation>您确定要关闭软件吗？</translation>
    </message>
    <message>
        <source>#CM Parameters of CAN-ID %1 could not be loaded. The process was canceled.</source>
        <translation>无法加载 CAN-ID %1 的 CM 参数。该过程已取消。</translation>
    </message>
    <message>
        <source>#CM+ Firmware is not up to date. 
If you do not update, the system cannot function properly. 
Do you want to update it?</source>
        <translation>CM+ 固件不是最新版本。
如果不更新，系统将无法正常运行。
是否要更新？</translation>
    </message>
    <message>
        <source>#CM+ is in bootloader mode.
The firmware may be damaged.
Please restart the CM+ or perform a firmware update.</source>
        <translation>CM+ 处于引导加载程序模式。
固件可能已损坏。
请重新启动 CM+ 或执行固件更新。</translation>
    </message>
    <message>
        <source>#Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>#ChooseProduct</source>
        <translation>选择产品</translation>
    </message>
    <message>
        <source>#ChooseProductDescription</source>
        <translation>选择要调试、配置或查看的控制单元。</translation>
    </message>
    <message>
        <source>#Do you want to leave the software? All unsaved changes will be lost.</source>
        <translation>是否要离开软件？所有未保存的更改都将丢失。</translation>
    </message>
    <message>
        <source>#Error while read CM+ parameters. Please try to format the CM+ or try to update CM+ firmware.</source>
        <translation>读取 CM+ 参数时出错。请尝试格式化 CM+ 或更新 CM+ 固件。</translation>
    </message>
    <message>
        <source>#FirmwareUpdateRequired</source>
        <translation>固件不是最新版本，需要更新固件。是否立即更新？</translation>
    </message>
    <message>
        <source>#Format</source>
        <translation>格式化</translation>
    </message>
    <message>
        <source>#KLV5200plusDescription</source>
        <translation>配置、调试和维护控制单元</translation>
    </message>
    <message>
        <source>#KLV5200plusView</source>
        <translation>KLV5200plus 查看</translation>
    </message>
    <message>
        <source>#KLV5200plusViewDescription</source>
        <translation>查看控制单元的状态和信息</translation>
    </message>
    <message>
        <source>#OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>#OpenDownloadPage</source>
        <translation>打开下载页面</translation>
    </message>
    <message>
        <source>#Restart CM+</source>
        <translation>重新启动 CM+</translation>
    </message>
    <message>
        <source>#TQ5Description</source>
        <translation>配置 TQ5 控制器</translation>
    </message>
    <message>
        <source>#The module composition of the file and the physically module composition do not match!</source>
        <translation>文件中的模块组成与实际模块组成不一致！</translation>
    </message>
    <message>
        <source>#The used connection doesn't support a firmware update.
Please use a USB connection to update the firmware.</source>
        <translation>当前连接不支持固件更新。
请使用 USB 连接更新固件。</translation>
    </message>
    <message>
        <source>#Update CM+</source>
        <translation>更新 CM+</translation>
    </message>
    <message>
        <source>#VKSToolDescription</source>
        <translation>引导式调试</translation>
    </message>
</context>
<context>
    <name>PlaceholderStartOptions</name>
    <message>
        <source>#Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>#PluginNotAvailable</source>
        <translation>此版本尚未包含该产品的插件。</translation>
    </message>
    <message>
        <source>#VirtualDevice</source>
        <translation>虚拟设备</translation>
    </message>
</context>
<context>
    <name>PlaceholderView</name>
    <message>
        <source>#PlaceholderView</source>
        <translation>该产品的视图将在后续版本中提供。</translation>
    </message>
    <message>
        <source>#PlaceholderVirtualView</source>
        <translation>该产品的虚拟设备视图将在后续版本中提供。</translation>
    </message>
</context>
<context>
    <name>PopUpOk</name>
    <message>
        <source>#OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>PopUpOkAndCancel</name>
    <message>
        <source>#Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>#OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>#Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>#Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>#Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>#NewVersionAvailable</source>
        <translation>有新版本可用：</translation>
    </message>
    <message>
        <source>#UpdateDownloading</source>
        <translation>正在下载更新……</translation>
    </message>
    <message>
        <source>#UpdateError</source>
        <translation>更新失败</translation>
    </message>
    <message>
        <source>#UpdateReady</source>
        <translation>更新已可安装。Pelto 将被替换，之后请关闭程序。</translation>
    </message>
    <message>
        <source>#VersionUpToDate</source>
        <translation>Pelto 已是最新版本。</translation>
    </message>
    <message>
        <source>#downloadFailed</source>
        <translation>下载失败。</translation>
    </message>
    <message>
        <source>#downloadUncomplete</source>
        <translation>下载不完整。</translation>
    </message>
    <message>
        <source>#noConnection</source>
        <translation>无法连接到更新服务器。</translation>
    </message>
    <message>
        <source>#noJSON</source>
        <translation>服务器提供的更新信息无效。</translation>
    </message>
    <message>
        <source>#updateCorrupt</source>
        <translation>更新不完整或已损坏，将不会安装。</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>#Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>#Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>#UserSettings</source>
        <translation>用户设置</translation>
    </message>
</context>
<context>
    <name>PeltoFileDialog</name>
    <message>
        <source>#ChooseFile</source>
        <translation>选择文件</translation>
    </message>
</context>
<context>
    <name>DisconnectedMissingOverlay</name>
    <message>
        <source>#Disconnected</source>
        <translation>已断开连接</translation>
    </message>
    <message>
        <source>#Missing</source>
        <translation>缺失</translation>
    </message>
</context>
<context>
    <name>TvControlPanel</name>
    <message>
        <source>#HINT_CREATE_ON_SD_CARD</source>
        <translation>为控制单元的 SD 卡创建文件</translation>
    </message>
    <message>
        <source>#HINT_LOAD_FROM_UNIT</source>
        <translation>从控制单元加载配置</translation>
    </message>
    <message>
        <source>#HINT_REPORT</source>
        <translation>创建 PDF 报告</translation>
    </message>
    <message>
        <source>#HINT_SAVE_TO_FILE_BUTTON</source>
        <translation>将配置保存为文件</translation>
    </message>
    <message>
        <source>#HINT_SAVE_TO_UNIT</source>
        <translation>将配置写入控制单元</translation>
    </message>
    <message>
        <source>#LoadFromUnit</source>
        <translation>从控制单元加载</translation>
    </message>
    <message>
        <source>#Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>#SDCard</source>
        <translation>SD 卡</translation>
    </message>
    <message>
        <source>#SaveToFile</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>#SaveToUnit</source>
        <translation>保存到控制单元</translation>
    </message>
</context>
<context>
    <name>TvErrorScreen</name>
    <message>
        <source>#Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>#FirmwareIsPlaceholder</source>
        <translation>本程序不包含此模块的真实固件：未启动更新。</translation>
    </message>
    <message>
        <source>#FirmwareTooLarge</source>
        <translation>固件映像大于模块存储器：未启动更新。</translation>
    </message>
    <message>
        <source>#FirmwareUpdateNotSupported</source>
        <translation>此连接不支持固件更新；请通过 USB 连接控制器。</translation>
    </message>
    <message>
        <source>#FirmwareFlashError</source>
        <translation>固件更新失败</translation>
    </message>
    <message>
        <source>#GetNewFirmware</source>
        <translation>正在加载新固件</translation>
    </message>
    <message>
        <source>#JumpToBootloader</source>
        <translation>正在启动引导程序</translation>
    </message>
    <message>
        <source>#FlashControlModule</source>
        <translation>正在更新控制模块</translation>
    </message>
    <message>
        <source>#EraseFlash</source>
        <translation>正在擦除闪存</translation>
    </message>
    <message>
        <source>#WriteNewFlash</source>
        <translation>正在写入新固件</translation>
    </message>
    <message>
        <source>#processing</source>
        <translation>处理中</translation>
    </message>
    <message>
        <source>#Flash</source>
        <translation>正在更新 </translation>
    </message>
    <message>
        <source>#OveridePage0</source>
        <translation>正在清除第一页</translation>
    </message>
    <message>
        <source>#FlashFile</source>
        <translation>正在写入程序</translation>
    </message>
    <message>
        <source>#EEPFile</source>
        <translation>正在写入 EEPROM 数据</translation>
    </message>
    <message>
        <source>#WriteNewFlashFinished</source>
        <translation>新固件已写入</translation>
    </message>
    <message>
        <source>#handleSuccessfulFlash</source>
        <translation>固件更新成功</translation>
    </message>
    <message>
        <source>#ProcessedFirmwareUpdate</source>
        <translation>固件已传输，正在完成更新</translation>
    </message>
    <message>
        <source>#RestartModule</source>
        <translation>正在重启模块</translation>
    </message>
    <message>
        <source>maximum processing count reached - go on with work</source>
        <translation>已达到最长处理时间</translation>
    </message>
    <message>
        <source>#PasswordInvalid</source>
        <translation>密码必须由偶数个十六进制数字（0-9、A-F）组成。</translation>
    </message>
    <message>
        <source>#PasswordSaved</source>
        <translation>密码已保存</translation>
    </message>
    <message>
        <source>#SavePasswordFailed</source>
        <translation>未能在所有控制器上保存密码</translation>
    </message>
    <message>
        <source>#SavePasswordNextUnit</source>
        <translation>正在下一个控制器上保存密码</translation>
    </message>
    <message>
        <source>#SaveWifiSettingsFailed</source>
        <translation>无法保存 Wi-Fi 设置</translation>
    </message>
    <message>
        <source>#PreparingSystemtime</source>
        <translation>正在准备系统时间</translation>
    </message>
    <message>
        <source>#setSystemTime</source>
        <translation>正在设置控制器的系统时间</translation>
    </message>
    <message>
        <source>#setSystemTimeNearlyFinished</source>
        <translation>系统时间已设置，正在重启</translation>
    </message>
    <message>
        <source>#SetSystemTimeFailed</source>
        <translation>无法设置系统时间</translation>
    </message>
    <message>
        <source>#SaveMaintenanceFailed</source>
        <translation>无法保存维护日期</translation>
    </message>
    <message>
        <source>#FormatFailed</source>
        <translation>文件系统格式化失败</translation>
    </message>
    <message>
        <source>#GetLiveLog</source>
        <translation>正在读取事件日志</translation>
    </message>
    <message>
        <source>#GetLiveLogFailed</source>
        <translation>无法读取事件日志</translation>
    </message>
    <message>
        <source>#ReadReportMetaDataFailed</source>
        <translation>无法从控制单元读取报告封面数据</translation>
    </message>
    <message>
        <source>#SaveReportMetaDataFailed</source>
        <translation>无法在控制单元上保存报告封面数据</translation>
    </message>
    <message>
        <source>#TriggerEvent</source>
        <translation>正在触发事件：</translation>
    </message>
    <message>
        <source>#StartTeachDriveLineFrom</source>
        <translation>正在学习驱动线路：</translation>
    </message>
    <message>
        <source>#Teach driveline moduleId %1 finished</source>
        <translation>模块 %1 的驱动线路学习完成</translation>
    </message>
    <message>
        <source>#Teach driveline moduleId %1 maybe failed</source>
        <translation>模块 %1 的驱动线路学习可能失败</translation>
    </message>
    <message>
        <source>#RestartDevice</source>
        <translation>正在重启控制器</translation>
    </message>
    <message>
        <source>#GotLiveDatas</source>
        <translation>已读取实时数据</translation>
    </message>
</context>
<context>
    <name>SensorActuatorListModel</name>
    <message>
        <source>#Addresses</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>#Description</source>
        <translation>描述</translation>
    </message>
</context>
<context>
    <name>ShevSensorListModel</name>
    <message>
        <source>#HINT_BGU_SENSOR</source>
        <translation>手动报警按钮</translation>
    </message>
    <message>
        <source>#HINT_SD1_SENSOR</source>
        <translation>烟雾探测器线路 1</translation>
    </message>
    <message>
        <source>#HINT_SD2_SENSOR</source>
        <translation>烟雾探测器线路 2</translation>
    </message>
    <message>
        <source>#HINT_DRIVELINE_FAILURE_SENSOR</source>
        <translation>驱动线路故障</translation>
    </message>
</context>
<context>
    <name>WeatherSensorListModel</name>
    <message>
        <source>#HINT_RAIN_SENSOR</source>
        <translation>雨</translation>
    </message>
    <message>
        <source>#HINT_WIND_LOW_SENSOR</source>
        <translation>低风速阈值</translation>
    </message>
    <message>
        <source>#HINT_WIND_MIDDLE_SENSOR</source>
        <translation>中风速阈值</translation>
    </message>
    <message>
        <source>#HINT_WIND_HIGH_SENSOR</source>
        <translation>高风速阈值</translation>
    </message>
    <message>
        <source>#HINT_BLOCK_SENSOR_1</source>
        <translation>锁定触点 1 用作锁定传感器</translation>
    </message>
    <message>
        <source>#HINT_BLOCK_SENSOR_2</source>
        <translation>锁定触点 2 用作锁定传感器</translation>
    </message>
</context>
<context>
    <name>VentSensorListModel</name>
    <message>
        <source>#HINT_VENT_SWITCH_SENSOR</source>
        <translation>通风开关</translation>
    </message>
    <message>
        <source>#HINT_BLOCK_SENSOR_1</source>
        <translation>锁定触点 1 用作锁定传感器</translation>
    </message>
    <message>
        <source>#HINT_BLOCK_SENSOR_2</source>
        <translation>锁定触点 2 用作锁定传感器</translation>
    </message>
</context>
<context>
    <name>NotificationSensorListModel</name>
    <message>
        <source>#EmergencyOpenFailure</source>
        <translation>紧急开启故障</translation>
    </message>
    <message>
        <source>#EmergencyResetFailure</source>
        <translation>紧急关闭故障</translation>
    </message>
    <message>
        <source>#SmokeDetectorOneFailure</source>
        <translation>烟雾探测器 1 故障</translation>
    </message>
    <message>
        <source>#SmokeDetectorTwoFailure</source>
        <translation>烟雾探测器 2 故障</translation>
    </message>
    <message>
        <source>#DrivelineFailure</source>
        <translation>驱动线路故障</translation>
    </message>
    <message>
        <source>#BusBGUFailure</source>
        <translation>总线手动报警按钮错误</translation>
    </message>
    <message>
        <source>#Maintenance</source>
        <translation>维护</translation>
    </message>
    <message>
        <source>#NotificationOneFailure</source>
        <translation>信号触点 1</translation>
    </message>
    <message>
        <source>#NotificationTwoFailure</source>
        <translation>信号触点 2</translation>
    </message>
    <message>
        <source>#BatteryFailure</source>
        <translation>电池故障</translation>
    </message>
    <message>
        <source>#PowerSupplyFailure</source>
        <translation>断电</translation>
    </message>
    <message>
        <source>#CANFailure</source>
        <translation>CAN 故障</translation>
    </message>
    <message>
        <source>#IDMStrokeEvaluation</source>
        <translation>IDM 行程评估</translation>
    </message>
    <message>
        <source>#Stroke %1</source>
        <translation>行程 %1</translation>
    </message>
</context>
<context>
    <name>KnxSensorListModel</name>
    <message>
        <source>#knxGroupLine</source>
        <translation>KNX 线路</translation>
    </message>
</context>
<context>
    <name>ActuatorListModel</name>
    <message>
        <source>#HINT_DRIVELINE_ACTUATOR</source>
        <translation>驱动线路</translation>
    </message>
    <message>
        <source>#HINT_RELAY_1_ACTUATOR</source>
        <translation>继电器 1</translation>
    </message>
    <message>
        <source>#HINT_RELAY_2_ACTUATOR</source>
        <translation>继电器 2</translation>
    </message>
    <message>
        <source>#HINT_RELAY_3_ACTUATOR</source>
        <translation>继电器 3</translation>
    </message>
    <message>
        <source>#HINT_RELAY_4_ACTUATOR</source>
        <translation>继电器 4</translation>
    </message>
    <message>
        <source>#HINT_RELAY_5_ACTUATOR</source>
        <translation>继电器 5</translation>
    </message>
    <message>
        <source>#HINT_RELAY_6_ACTUATOR</source>
        <translation>继电器 6</translation>
    </message>
</context>
<context>
    <name>TQ5Device</name>
    <message>
        <source>#DeviceProbing</source>
        <translation>正在检查设备</translation>
    </message>
    <message>
        <source>#Device.ChangeMode</source>
        <translation>正在切换设备模式</translation>
    </message>
    <message>
        <source>#Device.Mode</source>
        <translation>设备模式</translation>
    </message>
    <message>
        <source>#driveInfosReceived</source>
        <translation>驱动线路已学习完成</translation>
    </message>
    <message>
        <source>#Firmware.FlashStarting</source>
        <translation>正在开始固件更新</translation>
    </message>
    <message>
        <source>#Firmware.FlashError</source>
        <translation>固件映像无法使用：更新未启动。</translation>
    </message>
    <message>
        <source>#Flash</source>
        <translation>烧录</translation>
    </message>
    <message>
        <source>#Firmware.Erase</source>
        <translation>正在擦除闪存</translation>
    </message>
    <message>
        <source>#Firmware.Size</source>
        <translation>固件大小（字节）</translation>
    </message>
    <message>
        <source>#Firmware.Flash</source>
        <translation>正在写入固件</translation>
    </message>
    <message>
        <source>#Firmware.Flashed</source>
        <translation>已写入字节</translation>
    </message>
    <message>
        <source>#Firmware.FlashFinished</source>
        <translation>固件更新完成</translation>
    </message>
    <message>
        <source>#Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>#FirmwareIsPlaceholder</source>
        <translation>本程序不包含此设备的真实固件：更新未启动。</translation>
    </message>
</context>
<context>
    <name>TQ5DeviceManager</name>
    <message>
        <source>#StopCurrentHardwareAccesses</source>
        <translation>正在停止当前设备访问</translation>
    </message>
    <message>
        <source>#CurrentHardwareAccessesStopped</source>
        <translation>当前设备访问已停止</translation>
    </message>
    <message>
        <source>#LoadConfiguration</source>
        <translation>正在加载配置</translation>
    </message>
    <message>
        <source>RestartFailed!</source>
        <translation>重启失败！</translation>
    </message>
    <message>
        <source>#OtherDeviceFound</source>
        <translation>发现了与之前不同的 TQ5：正在读取其自身配置。</translation>
    </message>
</context>
<context>
    <name>TQ5Model</name>
    <message>
        <source>#Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>#Closed</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <source>#Open</source>
        <translation>已打开</translation>
    </message>
    <message>
        <source>#Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>TQ5FirmwareManager</name>
    <message>
        <source>#FirmwareInfo</source>
        <translation>固件信息</translation>
    </message>
    <message>
        <source>#Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>#Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>#Date</source>
        <translation>日期</translation>
    </message>
</context>
<context>
    <name>PrintManager</name>
    <message>
        <source>#SortConfigurations</source>
        <translation>排序配置</translation>
    </message>
    <message>
        <source>#SetTitle</source>
        <translation>设置标题</translation>
    </message>
    <message>
        <source>#CalculatePageCount</source>
        <translation>计算页数</translation>
    </message>
    <message>
        <source>#FillCoverSheet</source>
        <translation>填写封面</translation>
    </message>
    <message>
        <source>#WriteModuleConstructions</source>
        <translation>写入模块结构</translation>
    </message>
    <message>
        <source>#WriteModules</source>
        <translation>写入模块数据</translation>
    </message>
    <message>
        <source>#WriteDataPoints</source>
        <translation>写入数据点</translation>
    </message>
    <message>
        <source>#WriteEventGroups</source>
        <translation>写入事件组</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>#SpecificValues</source>
        <translation>特定值</translation>
    </message>
</context>
<context>
    <name>ReportCoverSheetInputs</name>
    <message>
        <source>#ProjectName</source>
        <translation>项目名称</translation>
    </message>
    <message>
        <source>#CustomerData</source>
        <translation>客户</translation>
    </message>
    <message>
        <source>#ConstructorData</source>
        <translation>安装商</translation>
    </message>
    <message>
        <source>#ObjectData</source>
        <translation>项目对象</translation>
    </message>
    <message>
        <source>#ServiceDate</source>
        <translation>服务日期</translation>
    </message>
    <message>
        <source>#ServiceRepresentative</source>
        <translation>服务代表</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>#3 IMKs were recognized! A maximum of 2 IMKs are supported per control unit. The perfect functionality of the control unit and the software cannot be guaranteed with 3 IMKs.</source>
        <translation>检测到 3 个 IMK！每个控制单元最多支持 2 个 IMK。使用 3 个 IMK 时无法保证控制单元和软件正常工作。</translation>
    </message>
    <message>
        <source>#CanId</source>
        <translation>CAN 标识</translation>
    </message>
    <message>
        <source>#CheckPassword</source>
        <translation>正在检查密码</translation>
    </message>
    <message>
        <source>#ControlUnitFound</source>
        <translation>已找到控制单元</translation>
    </message>
    <message>
        <source>#ControlUnitLoaded</source>
        <translation>控制单元已加载</translation>
    </message>
    <message>
        <source>#ControlUnitMissing</source>
        <translation>缺少控制单元</translation>
    </message>
    <message>
        <source>#DeviceRemoved</source>
        <translation>设备已断开</translation>
    </message>
    <message>
        <source>#EndCreatingPDF</source>
        <translation>PDF 文件已创建</translation>
    </message>
    <message>
        <source>#EndRestoreBackup</source>
        <translation>备份恢复已完成</translation>
    </message>
    <message>
        <source>#ErrorCreatingPDF</source>
        <translation>创建 PDF 文件时出错</translation>
    </message>
    <message>
        <source>#FirmwareUpdateFinished</source>
        <translation>固件更新已完成</translation>
    </message>
    <message>
        <source>#Format Finished</source>
        <translation>格式化已完成</translation>
    </message>
    <message>
        <source>#GetCurrentConfiguration</source>
        <translation>正在汇总当前配置</translation>
    </message>
    <message>
        <source>#GetLiveDatas</source>
        <translation>正在读取实时数据</translation>
    </message>
    <message>
        <source>#GotCurrentConfiguration</source>
        <translation>当前配置已汇总</translation>
    </message>
    <message>
        <source>#InitializeConfigurator</source>
        <translation>正在初始化配置器</translation>
    </message>
    <message>
        <source>#InitializeVKSTool</source>
        <translation>正在初始化调试工具</translation>
    </message>
    <message>
        <source>#InitializeVirtualDevice</source>
        <translation>正在初始化虚拟设备</translation>
    </message>
    <message>
        <source>#LogDeleted</source>
        <translation>日志已删除</translation>
    </message>
    <message>
        <source>#LogDeletedFailed</source>
        <translation>删除日志文件失败</translation>
    </message>
    <message>
        <source>#MaintenanceSaved</source>
        <translation>维护时间已保存</translation>
    </message>
    <message>
        <source>#PasswordDeleted</source>
        <translation>密码已删除</translation>
    </message>
    <message>
        <source>#SystemTimeSynchronized</source>
        <translation>系统时间已同步</translation>
    </message>
    <message>
        <source>#The module configuration was changed. All eventgroups are deleted.</source>
        <translation>模块配置已更改。所有事件组均已删除。</translation>
    </message>
    <message>
        <source>#connectionErrorOccured</source>
        <translation>发生连接错误</translation>
    </message>
    <message>
        <source>#deleteManagerInstances</source>
        <translation>正在释放配置数据</translation>
    </message>
    <message>
        <source>#deletedManagerInstances</source>
        <translation>配置数据已释放</translation>
    </message>
    <message>
        <source>#StartSavingConfigurationToFile</source>
        <translation>开始将配置保存到文件</translation>
    </message>
    <message>
        <source>#EndSavingConfigurationToFile</source>
        <translation>配置保存到文件已完成</translation>
    </message>
    <message>
        <source>#StartLoadConfigurationsFromFile</source>
        <translation>开始从文件加载配置</translation>
    </message>
    <message>
        <source>#DeserializingMetaData</source>
        <translation>正在读取配置文档</translation>
    </message>
    <message>
        <source>#ConfigurationFileUnreadable</source>
        <translation>该文件不是可读取的配置文件；已保留当前配置。</translation>
    </message>
    <message>
        <source>#LoadConfigurationFromFile</source>
        <translation>从文件加载配置</translation>
    </message>
    <message>
        <source>#FunctionNotAvailableYet</source>
        <translation>此功能在此版本中尚不可用。</translation>
    </message>
    <message>
        <source>#StartLoadConfigFromUnit</source>
        <translation>开始从控制单元加载配置</translation>
    </message>
    <message>
        <source>#ResetConfigurationFromUnit</source>
        <translation>重置控制单元的配置</translation>
    </message>
    <message>
        <source>#loadConnectedControlUnitModules</source>
        <translation>加载已连接控制单元的模块</translation>
    </message>
    <message>
        <source>#SavingConfigurations</source>
        <translation>正在保存配置</translation>
    </message>
    <message>
        <source>#UnitLockedByPassword</source>
        <translation>控制单元受密码保护：请先输入密码。</translation>
    </message>
    <message>
        <source>#PasswordNotDeleted</source>
        <translation>未能在所有控制单元上删除密码。</translation>
    </message>
    <message>
        <source>#PasswordMustBeHexadecimal</source>
        <translation>密码未保存：只能包含成对出现的数字 0-9 和字母 a-f。</translation>
    </message>
    <message>
        <source>#SavePassword</source>
        <translation>正在保存密码</translation>
    </message>
    <message>
        <source>#DeletePassword</source>
        <translation>正在删除密码</translation>
    </message>
    <message>
        <source>#StartWritingWifiSettings</source>
        <translation>开始写入 Wi-Fi 设置</translation>
    </message>
    <message>
        <source>#StopLiveData</source>
        <translation>正在停止实时数据</translation>
    </message>
    <message>
        <source>#SynchronizeSystemTime</source>
        <translation>正在同步系统时间</translation>
    </message>
    <message>
        <source>#ExportLogFile</source>
        <translation>正在导出日志文件</translation>
    </message>
    <message>
        <source>#ExportLogFileFailed</source>
        <translation>无法写入日志文件。</translation>
    </message>
    <message>
        <source>#FormatFileSystem</source>
        <translation>正在格式化文件系统</translation>
    </message>
    <message>
        <source>#StartCreatingPDF</source>
        <translation>开始创建 PDF 文件</translation>
    </message>
    <message>
        <source>#OpenAssemblyInstructions</source>
        <translation>打开安装说明</translation>
    </message>
</context>
<context>
    <name>TQ5StatusViewModel</name>
    <message>
        <source>#Driveline</source>
        <translation>驱动线路</translation>
    </message>
    <message>
        <source>#SwitchInput</source>
        <translation>开关输入</translation>
    </message>
    <message>
        <source>#On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>#Off</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>BaseReport</name>
    <message>
        <source>#createdOn</source>
        <translation>创建于</translation>
    </message>
    <message>
        <source>#versionNo</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>#page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>#from</source>
        <translation>共</translation>
    </message>
    <message>
        <source>#userSignedIn</source>
        <translation>登录用户</translation>
    </message>
    <message>
        <source>#customer</source>
        <translation>客户</translation>
    </message>
    <message>
        <source>#constructor</source>
        <translation>承建商</translation>
    </message>
    <message>
        <source>#object</source>
        <translation>建筑物</translation>
    </message>
    <message>
        <source>#serviceDate</source>
        <translation>服务日期</translation>
    </message>
    <message>
        <source>#serviceRepresentative</source>
        <translation>服务代表</translation>
    </message>
    <message>
        <source>#DeleteFileError</source>
        <translation>无法删除现有文件：报告未写入。</translation>
    </message>
    <message>
        <source>#OpenFileError</source>
        <translation>无法打开报告文件进行写入。</translation>
    </message>
    <message>
        <source>#ReportFinished</source>
        <translation>报告已完成</translation>
    </message>
</context>
<context>
    <name>TQ5Report</name>
    <message>
        <source>#ConfigurationAuthor</source>
        <translation>配置保存者</translation>
    </message>
    <message>
        <source>#Firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>#Product</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>#SerialNumber</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>#Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>#Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>#CoreConfiguration</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>#OperatingMode</source>
        <translation>运行模式</translation>
    </message>
    <message>
        <source>#IntelligentMode</source>
        <translation>智能模式</translation>
    </message>
    <message>
        <source>#StandardMode</source>
        <translation>标准模式</translation>
    </message>
    <message>
        <source>#LON</source>
        <translation>LON</translation>
    </message>
    <message>
        <source>#KNX</source>
        <translation>KNX</translation>
    </message>
    <message>
        <source>#CoreStates</source>
        <translation>设备状态</translation>
    </message>
    <message>
        <source>#Voltage</source>
        <translation>电源电压</translation>
    </message>
    <message>
        <source>#CompositeError</source>
        <translation>综合故障</translation>
    </message>
    <message>
        <source>#Undervoltage</source>
        <translation>欠压</translation>
    </message>
    <message>
        <source>#BusError</source>
        <translation>总线错误</translation>
    </message>
    <message>
        <source>#LK3Errors</source>
        <translation>LK3 通信错误</translation>
    </message>
    <message>
        <source>#SwitcherStates</source>
        <translation>开关输入</translation>
    </message>
    <message>
        <source>#DrivelineStates</source>
        <translation>驱动线路</translation>
    </message>
    <message>
        <source>#Driveline</source>
        <translation>驱动线路</translation>
    </message>
    <message>
        <source>#Control</source>
        <translation>线路</translation>
    </message>
    <message>
        <source>#DriveStopTime</source>
        <translation>开启运行时间</translation>
    </message>
    <message>
        <source>#AutoCloseTime</source>
        <translation>自动关闭时间</translation>
    </message>
    <message>
        <source>#VentilationDisabled</source>
        <translation>仅通过总线通风</translation>
    </message>
    <message>
        <source>#StartStop</source>
        <translation>启停</translation>
    </message>
    <message>
        <source>#DriveOffTime</source>
        <translation>断电时间</translation>
    </message>
    <message>
        <source>#Switchers</source>
        <translation>开关输入</translation>
    </message>
</context>
<context>
    <name>CentralView</name>
    <message>
        <source>#Saving</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>#Loading</source>
        <translation>加载</translation>
    </message>
</context>
<context>
    <name>ConfigurationPage</name>
    <message>
        <source>#Control unit %1 of %2</source>
        <translation>控制单元 %1 / %2</translation>
    </message>
    <message>
        <source>#Connecting control unit %1 of %2</source>
        <translation>正在连接控制单元 %1 / %2</translation>
    </message>
    <message>
        <source>#Restoring factory settings</source>
        <translation>正在恢复出厂设置</translation>
    </message>
    <message>
        <source>#Connected to control unit %1 of %2</source>
        <translation>已连接控制单元 %1 / %2</translation>
    </message>
    <message>
        <source>#Load File</source>
        <translation>正在加载文件</translation>
    </message>
    <message>
        <source>#Load configuration</source>
        <translation>正在加载配置</translation>
    </message>
    <message>
        <source>#Import configuration from file</source>
        <translation>正在从文件导入配置</translation>
    </message>
    <message>
        <source>#The password is too short. It must be at least 8 characters long.</source>
        <translation>密码过短。至少需要 8 个字符。</translation>
    </message>
    <message>
        <source>#The password is too long. It must be at most 20 characters long.</source>
        <translation>密码过长。最多为 20 个字符。</translation>
    </message>
    <message>
        <source>#The passwords do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <source>#The loaded file has more control units than you selected. Please check the input.</source>
        <translation>所加载的文件包含的控制单元多于所选数量。请检查输入。</translation>
    </message>
    <message>
        <source>#The loaded file has less control units than you selected. If you continue you must select the right CAN-ID.</source>
        <translation>所加载的文件包含的控制单元少于所选数量。如果继续，必须选择正确的 CAN ID。</translation>
    </message>
    <message>
        <source>#Updating Firmware</source>
        <translation>正在更新固件</translation>
    </message>
    <message>
        <source>#Updated Firmware</source>
        <translation>固件已更新</translation>
    </message>
    <message>
        <source>#Restored factory settings</source>
        <translation>已恢复出厂设置</translation>
    </message>
    <message>
        <source>#Synchronizing system time</source>
        <translation>正在同步系统时间</translation>
    </message>
    <message>
        <source>#Synchronized system time</source>
        <translation>系统时间已同步</translation>
    </message>
    <message>
        <source>#This step did not finish. Please check the control unit and its connection, then go back and try again.</source>
        <translation>此步骤未完成。请检查控制单元及其连接，然后返回重试。</translation>
    </message>
    <message>
        <source>#Please configure the control unit</source>
        <translation>请配置控制单元</translation>
    </message>
    <message>
        <source>#CanId</source>
        <translation>CAN ID</translation>
    </message>
    <message>
        <source>#of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>#PMECount</source>
        <translation>电源扩展模块数</translation>
    </message>
    <message>
        <source>#HINT_PM_PME_COUNT</source>
        <translation>连接到电源模块的扩展模块数量。</translation>
    </message>
    <message>
        <source>#BatteryChargeInAh</source>
        <translation>电池容量 (Ah)</translation>
    </message>
    <message>
        <source>#HINT_PM_BATTERY_TYPE</source>
        <translation>连接到电源模块的电池容量。</translation>
    </message>
    <message>
        <source>#WiFiPassword:</source>
        <translation>Wi-Fi 密码：</translation>
    </message>
    <message>
        <source>#Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>#Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>DocumentationPage</name>
    <message>
        <source>#Creating report failed</source>
        <translation>创建报告失败</translation>
    </message>
    <message>
        <source>#Created PDF report</source>
        <translation>PDF 报告已创建</translation>
    </message>
    <message>
        <source>#Saving to file failed</source>
        <translation>保存到文件失败</translation>
    </message>
    <message>
        <source>#Control unit %1 of %2</source>
        <translation>控制单元 %1 / %2</translation>
    </message>
    <message>
        <source>#Creating PDF report</source>
        <translation>正在创建 PDF 报告</translation>
    </message>
    <message>
        <source>#Creating Q7 file</source>
        <translation>正在创建 Q7 文件</translation>
    </message>
    <message>
        <source>#Created Q7 file</source>
        <translation>Q7 文件已创建</translation>
    </message>
    <message>
        <source>#Take results</source>
        <translation>保存结果</translation>
    </message>
    <message>
        <source>#Go to Overview</source>
        <translation>返回概览</translation>
    </message>
</context>
<context>
    <name>GeneralInfoPage</name>
    <message>
        <source>#What is the FA number? (optional)</source>
        <translation>FA 编号是多少？（可选）</translation>
    </message>
    <message>
        <source>#FaNumber</source>
        <translation>FA 编号</translation>
    </message>
    <message>
        <source>#How many control units should be configured?</source>
        <translation>需要配置多少个控制单元？</translation>
    </message>
    <message>
        <source>#Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>#Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>LandingPage</name>
    <message>
        <source>#What do you want to do?</source>
        <translation>您想做什么？</translation>
    </message>
    <message>
        <source>#ConfigureStandardControlUnit</source>
        <translation>配置标准控制单元</translation>
    </message>
    <message>
        <source>#ConfigureControlUnitWithFile</source>
        <translation>用文件配置控制单元</translation>
    </message>
    <message>
        <source>#DocumentControlUnit</source>
        <translation>记录控制单元</translation>
    </message>
</context>
<context>
    <name>ModulePage</name>
    <message>
        <source>#Control unit %1 of %2</source>
        <translation>控制单元 %1 / %2</translation>
    </message>
    <message>
        <source>#Construction of control unit %1 does not correspond to the construction from the loaded file.
 Expected construction of the modules:</source>
        <translation>控制单元 %1 的组成与所加载文件中的组成不一致。
 预期的模块组成：</translation>
    </message>
    <message>
        <source>#Search again</source>
        <translation>重新搜索</translation>
    </message>
</context>
<context>
    <name>SavingPage</name>
    <message>
        <source>#Saving control unit %1 of %2</source>
        <translation>正在保存控制单元 %1 / %2</translation>
    </message>
    <message>
        <source>#Saved control unit %1 of %2</source>
        <translation>控制单元 %1 / %2 已保存</translation>
    </message>
    <message>
        <source>#Please plug in the next control unit and then press &apos;next&apos;</source>
        <translation>请连接下一个控制单元，然后按“下一步”</translation>
    </message>
    <message>
        <source>#Only control units with CAN-ID 0 of 0 can be found.</source>
        <translation>只能找到 CAN ID 为 0 / 0 的控制单元。</translation>
    </message>
    <message>
        <source>#Go to Overview</source>
        <translation>返回概览</translation>
    </message>
    <message>
        <source>#Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>#Document configuration</source>
        <translation>记录配置</translation>
    </message>
    <message>
        <source>#Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>#HINT_SAVE_TO_FILE_BUTTON_KLV5KP</source>
        <translation>将控制单元的配置保存为 Q7 文件。</translation>
    </message>
    <message>
        <source>#When saving an error has occurred.Please restart the control unit.</source>
        <translation>保存时出错。请重启控制单元。</translation>
    </message>
    <message>
        <source>#There was an error creating the Q7 file.Please restart the control unit.</source>
        <translation>创建 Q7 文件时出错。请重启控制单元。</translation>
    </message>
    <message>
        <source>#There was an error creating the PDF.Please restart the control unit.</source>
        <translation>创建 PDF 时出错。请重启控制单元。</translation>
    </message>
</context>
<context>
    <name>ControlUnitOverview</name>
    <message>
        <source>#ControlUnit</source>
        <translation>控制单元</translation>
    </message>
</context>
<context>
    <name>DriveModuleGeneralInfo</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>控制电压</translation>
    </message>
    <message>
        <source>#WiringState</source>
        <translation>接线状态</translation>
    </message>
    <message>
        <source>#BlockContact1</source>
        <translation>闭锁触点 1</translation>
    </message>
    <message>
        <source>#BlockContact2</source>
        <translation>闭锁触点 2</translation>
    </message>
    <message>
        <source>#DriveLineMonitoring</source>
        <translation>线路监控</translation>
    </message>
    <message>
        <source>#StateSwitch</source>
        <translation>开关状态</translation>
    </message>
    <message>
        <source>#StateDriveLine</source>
        <translation>驱动线路状态</translation>
    </message>
    <message>
        <source>#NumberOfCycles</source>
        <translation>循环次数</translation>
    </message>
</context>
<context>
    <name>GeneralInfo</name>
    <message>
        <source>#Inputs</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>#VentSwitches</source>
        <translation>通风开关</translation>
    </message>
    <message>
        <source>#VentSwitchOpen</source>
        <translation>通风开关开</translation>
    </message>
    <message>
        <source>#VentSwitchClose</source>
        <translation>通风开关关</translation>
    </message>
    <message>
        <source>#F/W-Update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>#installedFwVersion:</source>
        <translation>已安装固件版本</translation>
    </message>
    <message>
        <source>#installedFwDate:</source>
        <translation>已安装固件日期</translation>
    </message>
    <message>
        <source>#availableFwVersion:</source>
        <translation>可用固件版本</translation>
    </message>
    <message>
        <source>#availableFwDate:</source>
        <translation>可用固件日期</translation>
    </message>
    <message>
        <source>#The firmware update did not finish. Please check the connection and try again.</source>
        <translation>固件更新未完成。请检查连接后重试。</translation>
    </message>
    <message>
        <source>#FirmwareUpdate</source>
        <translation>固件更新</translation>
    </message>
</context>
<context>
    <name>IntelligentDriveModuleGeneralInfo</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>控制电压</translation>
    </message>
    <message>
        <source>#WiringsState</source>
        <translation>接线状态</translation>
    </message>
    <message>
        <source>#VentSwitch</source>
        <translation>通风开关</translation>
    </message>
    <message>
        <source>#SignalInput1</source>
        <translation>信号输入 1</translation>
    </message>
    <message>
        <source>#SignalInput2</source>
        <translation>信号输入 2</translation>
    </message>
    <message>
        <source>#AnalogInput1</source>
        <translation>模拟输入 1</translation>
    </message>
    <message>
        <source>#AnalogInput2</source>
        <translation>模拟输入 2</translation>
    </message>
    <message>
        <source>#DriveLine</source>
        <translation>驱动线路</translation>
    </message>
    <message>
        <source>#CurrentDriveLineState</source>
        <translation>驱动线路当前状态</translation>
    </message>
    <message>
        <source>#CurrentDriveLineVoltage</source>
        <translation>驱动线路当前电压</translation>
    </message>
    <message>
        <source>#S12Status</source>
        <translation>S12 状态</translation>
    </message>
    <message>
        <source>#State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>#Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>#Position</source>
        <translation>位置</translation>
    </message>
</context>
<context>
    <name>KnxModuleGeneralInfo</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>控制电压</translation>
    </message>
    <message>
        <source>#AnalogInput1</source>
        <translation>模拟输入 1</translation>
    </message>
    <message>
        <source>#AnalogInputTwo</source>
        <translation>模拟输入 2</translation>
    </message>
    <message>
        <source>#AnalogInputThree</source>
        <translation>模拟输入 3</translation>
    </message>
    <message>
        <source>#AnalogInputFour</source>
        <translation>模拟输入 4</translation>
    </message>
    <message>
        <source>#AnalogInputFive</source>
        <translation>模拟输入 5</translation>
    </message>
    <message>
        <source>#AnalogInputSix</source>
        <translation>模拟输入 6</translation>
    </message>
    <message>
        <source>#StateRelay1</source>
        <translation>继电器 1 状态</translation>
    </message>
    <message>
        <source>#StateRelay2</source>
        <translation>继电器 2 状态</translation>
    </message>
    <message>
        <source>#StateRelay3</source>
        <translation>继电器 3 状态</translation>
    </message>
    <message>
        <source>#CyclesRelay1</source>
        <translation>继电器 1 动作次数</translation>
    </message>
    <message>
        <source>#CyclesRelay2</source>
        <translation>继电器 2 动作次数</translation>
    </message>
    <message>
        <source>#CyclesRelay3</source>
        <translation>继电器 3 动作次数</translation>
    </message>
</context>
<context>
    <name>PowerModuleGeneralInfo</name>
    <message>
        <source>#BatteryPM</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>#PowerSupplyPM</source>
        <translation>市电供电</translation>
    </message>
    <message>
        <source>#VoltageBattery</source>
        <translation>电池电压</translation>
    </message>
    <message>
        <source>#VoltagePowerSupply</source>
        <translation>供电电压</translation>
    </message>
    <message>
        <source>#PowerBattery</source>
        <translation>电池电流</translation>
    </message>
    <message>
        <source>#BatteryCharge</source>
        <translation>电池充电</translation>
    </message>
    <message>
        <source>#BatteryShortCircuit</source>
        <translation>电池短路</translation>
    </message>
    <message>
        <source>#Fuses</source>
        <translation>保险丝</translation>
    </message>
    <message>
        <source>#Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>#Ok</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>#No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>#ShortCircuit</source>
        <translation>短路</translation>
    </message>
    <message>
        <source>#Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>#DeepDisc</source>
        <translation>深度放电</translation>
    </message>
    <message>
        <source>#Missing</source>
        <translation>缺失</translation>
    </message>
    <message>
        <source>#LoadManDefect</source>
        <translation>充电管理故障</translation>
    </message>
    <message>
        <source>#Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>#MissingOrDefect</source>
        <translation>缺失或损坏</translation>
    </message>
    <message>
        <source>#F1 missing</source>
        <translation>F1 缺失</translation>
    </message>
    <message>
        <source>#F2 missing</source>
        <translation>F2 缺失</translation>
    </message>
    <message>
        <source>#F1+F2 missing</source>
        <translation>F1 和 F2 缺失</translation>
    </message>
</context>
<context>
    <name>RelayModuleGeneralInfo</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>控制电压</translation>
    </message>
    <message>
        <source>#StateRelay1</source>
        <translation>继电器 1 状态</translation>
    </message>
    <message>
        <source>#StateRelay2</source>
        <translation>继电器 2 状态</translation>
    </message>
    <message>
        <source>#StateRelay3</source>
        <translation>继电器 3 状态</translation>
    </message>
    <message>
        <source>#StateRelay4</source>
        <translation>继电器 4 状态</translation>
    </message>
    <message>
        <source>#StateRelay5</source>
        <translation>继电器 5 状态</translation>
    </message>
    <message>
        <source>#StateRelay6</source>
        <translation>继电器 6 状态</translation>
    </message>
    <message>
        <source>#CyclesRelay1</source>
        <translation>继电器 1 动作次数</translation>
    </message>
    <message>
        <source>#CyclesRelay2</source>
        <translation>继电器 2 动作次数</translation>
    </message>
    <message>
        <source>#CyclesRelay3</source>
        <translation>继电器 3 动作次数</translation>
    </message>
    <message>
        <source>#CyclesRelay4</source>
        <translation>继电器 4 动作次数</translation>
    </message>
    <message>
        <source>#CyclesRelay5</source>
        <translation>继电器 5 动作次数</translation>
    </message>
    <message>
        <source>#CyclesRelay6</source>
        <translation>继电器 6 动作次数</translation>
    </message>
</context>
<context>
    <name>SensorModuleGeneralInfo</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>控制电压</translation>
    </message>
    <message>
        <source>#VoltageEmergencyOpen</source>
        <translation>紧急打开电压</translation>
    </message>
    <message>
        <source>#VoltageSmokeDetectorOne</source>
        <translation>烟雾探测线路 1 电压</translation>
    </message>
    <message>
        <source>#VoltageSmokeDetectorTwo</source>
        <translation>烟雾探测线路 2 电压</translation>
    </message>
    <message>
        <source>#VoltageEmergencyClose</source>
        <translation>紧急关闭电压</translation>
    </message>
    <message>
        <source>#StateSwitches</source>
        <translation>开关状态</translation>
    </message>
</context>
<context>
    <name>VentSwitchRow</name>
    <message>
        <source>#SelfSustain</source>
        <translation>自保持</translation>
    </message>
    <message>
        <source>#Deadman</source>
        <translation>点动</translation>
    </message>
    <message>
        <source>#ImpulseGenerator</source>
        <translation>脉冲</translation>
    </message>
    <message>
        <source>#StopWithSecondPress</source>
        <translation>再次按下时停止</translation>
    </message>
</context>
<context>
    <name>WeatherModuleGeneralInfo</name>
    <message>
        <source>#Rain</source>
        <translation>雨</translation>
    </message>
    <message>
        <source>#WindSpeed</source>
        <translation>风速</translation>
    </message>
    <message>
        <source>#CurrentWindDirection</source>
        <translation>当前风向</translation>
    </message>
    <message>
        <source>#MainWindDirection</source>
        <translation>主风向</translation>
    </message>
</context>
<context>
    <name>LiveModuleView</name>
    <message>
        <source>#Synchronize</source>
        <translation>同步</translation>
    </message>
</context>
<context>
    <name>SuperModule</name>
    <message>
        <source>#BatteryOffDescription</source>
        <translation>电池指示灯灭：未连接电池或电池已耗尽。</translation>
    </message>
    <message>
        <source>#HINT_BATTERY_OFF</source>
        <translation>检查电池连接，必要时更换电池。</translation>
    </message>
    <message>
        <source>#bslowBatteryDescription</source>
        <translation>电池指示灯慢闪：电池电量低。</translation>
    </message>
    <message>
        <source>#bfastBatteryDescription</source>
        <translation>电池指示灯快闪：电池正在充电。</translation>
    </message>
    <message>
        <source>#FailureOnDescription</source>
        <translation>故障指示灯亮：模块报告故障。</translation>
    </message>
    <message>
        <source>#HINT_PM_FAILURE_ON</source>
        <translation>检查市电供电、电池和保险丝。</translation>
    </message>
    <message>
        <source>#HINT_CMSM_FAILURE_ON</source>
        <translation>检查输入、烟雾探测器和手动报警按钮。</translation>
    </message>
    <message>
        <source>#HINT_IACDMX_FAILURE_ON</source>
        <translation>检查驱动线路、驱动器和线路监控。</translation>
    </message>
    <message>
        <source>#HINT_RM6_FAILURE_ON</source>
        <translation>检查继电器输出及其接线。</translation>
    </message>
    <message>
        <source>#HINT_WM_FAILURE_ON</source>
        <translation>检查气象传感器及其接线。</translation>
    </message>
    <message>
        <source>#HINT_IMK_FAILURE_ON</source>
        <translation>检查模块的 KNX 总线连接。</translation>
    </message>
    <message>
        <source>#bslowDescriptionFailure</source>
        <translation>故障指示灯慢闪：存在故障。</translation>
    </message>
    <message>
        <source>#HINT_BSLOW_PM_FAILURE</source>
        <translation>检查电池及其充电状态。</translation>
    </message>
    <message>
        <source>#HINT_BSLOW_CMSM_FAILURE</source>
        <translation>检查输入接线和线路终端。</translation>
    </message>
    <message>
        <source>#bfastDescriptionFailure</source>
        <translation>故障指示灯快闪：存在严重故障。</translation>
    </message>
    <message>
        <source>#HINT_BFAST_PM_FAILURE</source>
        <translation>检查电源模块的市电供电和保险丝。</translation>
    </message>
    <message>
        <source>#HINT_BFAST_CMSM_FAILURE</source>
        <translation>检查烟雾探测器线路和模块接线。</translation>
    </message>
    <message>
        <source>#F0Description</source>
        <translation>故障指示灯每 2 秒短闪一次 (F0)。</translation>
    </message>
    <message>
        <source>#F1Description</source>
        <translation>故障指示灯慢闪，间隔较长 (F1)。</translation>
    </message>
    <message>
        <source>#F2Description</source>
        <translation>故障指示灯闪 5 次后停顿 (F2)。</translation>
    </message>
    <message>
        <source>#F3Description</source>
        <translation>故障指示灯闪 3 次后停顿 (F3)。</translation>
    </message>
    <message>
        <source>#F4Description</source>
        <translation>故障指示灯闪 4 次后停顿 (F4)。</translation>
    </message>
    <message>
        <source>#F5Description</source>
        <translation>故障指示灯闪 1 次后停顿 (F5)。</translation>
    </message>
    <message>
        <source>#F6Description</source>
        <translation>故障指示灯闪 2 次后停顿 (F6)。</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F0</source>
        <translation>控制模块一般故障；请重启控制单元。</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F1</source>
        <translation>烟雾探测线路故障；请检查探测器和接线。</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F2</source>
        <translation>手动报警按钮线路故障；请检查按钮和接线。</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F3</source>
        <translation>驱动线路故障；请检查驱动器及其接线。</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F4</source>
        <translation>供电故障；请检查市电和电池。</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F5</source>
        <translation>模块总线通信故障；请检查总线接线。</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F6</source>
        <translation>配置故障；请重新将配置载入控制单元。</translation>
    </message>
    <message>
        <source>#AlarmOnDescription</source>
        <translation>报警指示灯亮：已触发报警。</translation>
    </message>
    <message>
        <source>#HINT_CMSM_ALARM_ON</source>
        <translation>烟雾报警已激活；窗户打开排烟。</translation>
    </message>
    <message>
        <source>#HINT_IACDMX_ALARM_ON</source>
        <translation>驱动线路处于报警运行模式。</translation>
    </message>
    <message>
        <source>#bslowDescriptionAlarm</source>
        <translation>报警指示灯慢闪：报警等待复位。</translation>
    </message>
    <message>
        <source>#HINT_BSLOW_CMSM_ALARM</source>
        <translation>报警已触发，等待复位。</translation>
    </message>
    <message>
        <source>#bfastDescriptionAlarm</source>
        <translation>报警指示灯快闪：报警处于激活状态。</translation>
    </message>
    <message>
        <source>#HINT_BFAST_CMSM_ALARM</source>
        <translation>报警处于激活状态；请在控制单元上确认。</translation>
    </message>
    <message>
        <source>#bfastOpenDescription</source>
        <translation>打开指示灯快闪：驱动线路正在打开。</translation>
    </message>
    <message>
        <source>#HINT_IACDMX_CMSM_OPEN</source>
        <translation>驱动器正在打开。</translation>
    </message>
    <message>
        <source>#bfastCloseDescription</source>
        <translation>关闭指示灯快闪：驱动线路正在关闭。</translation>
    </message>
    <message>
        <source>#HINT_IACDMX_CMSM_CLOSE</source>
        <translation>驱动器正在关闭。</translation>
    </message>
    <message>
        <source>#ProgOnDescription</source>
        <translation>编程指示灯亮：可为模块分配地址。</translation>
    </message>
    <message>
        <source>#HINT_IMK_PROG_ON</source>
        <translation>模块处于 KNX 编程模式。</translation>
    </message>
    <message>
        <source>#PowerSupplyOffDescription</source>
        <translation>电源指示灯灭：无市电供电。</translation>
    </message>
    <message>
        <source>#HINT_POWER_SUPPLY_OFF</source>
        <translation>无市电供电；设备由电池供电运行。</translation>
    </message>
    <message>
        <source>#bslowPowerSupplyDescription</source>
        <translation>电源指示灯慢闪：供电电压低。</translation>
    </message>
    <message>
        <source>#bfastPowerSupplyDescription</source>
        <translation>电源指示灯快闪：市电供电故障。</translation>
    </message>
    <message>
        <source>#HINT_BFAST_POWER_SUPPLY</source>
        <translation>市电供电不稳定；请检查供电线路。</translation>
    </message>
</context>
<context>
    <name>ViewLicenseCentralView</name>
    <message>
        <source>#The used connection doesn&apos;t support a firmware update.

                                    Please use a USB connection to update the firmware.</source>
        <translation>当前连接不支持固件更新。

                                    请使用 USB 连接进行固件更新。</translation>
    </message>
    <message>
        <source>#GeneralInformations of %1</source>
        <translation>%1 的基本信息</translation>
    </message>
</context>
<context>
    <name>SHEVEventGroupModel</name>
    <message>
        <source>#Shevgroup</source>
        <translation>排烟组</translation>
    </message>
</context>
<context>
    <name>VentEventGroupModel</name>
    <message>
        <source>#Ventgroup</source>
        <translation>通风组</translation>
    </message>
</context>
<context>
    <name>WeatherEventGroupModel</name>
    <message>
        <source>#Weathergroup</source>
        <translation>气象组</translation>
    </message>
</context>
<context>
    <name>NotificationEventGroupModel</name>
    <message>
        <source>#Notificationgroup</source>
        <translation>通知组</translation>
    </message>
</context>
<context>
    <name>KnxEventGroupModel</name>
    <message>
        <source>#Knxgroup</source>
        <translation>KNX组</translation>
    </message>
</context>
<context>
    <name>VentSwitchOptions</name>
    <message>
        <source>#SelfSustain</source>
        <translation>自保持</translation>
    </message>
    <message>
        <source>#Deadman</source>
        <translation>点动</translation>
    </message>
    <message>
        <source>#ImpulseGenerator</source>
        <translation>脉冲发生器</translation>
    </message>
    <message>
        <source>#StopOnSecondPress</source>
        <translation>再次按下停止</translation>
    </message>
</context>
<context>
    <name>AssemblyButton</name>
    <message>
        <source>#AssemblyInstructions</source>
        <translation>安装说明</translation>
    </message>
    <message>
        <source>#HINT_ASSEMBLY_INSTRUCTIONS</source>
        <translation>以 PDF 文档打开控制单元的安装说明。</translation>
    </message>
</context>
<context>
    <name>PasswordFoldingBox</name>
    <message>
        <source>#Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>#Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>#PasswordHexDigitsOnly</source>
        <translation>密码只能包含数字 0-9 和字母 a-f，且须成对出现（字符数为偶数）。</translation>
    </message>
    <message>
        <source>#PleaseEnterYourPassword</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>#PleaseEnterYourPasswordAgain</source>
        <translation>请再次输入密码</translation>
    </message>
    <message>
        <source>#Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>#The passwords do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
</context>
<context>
    <name>WifiSettingsFoldingBox</name>
    <message>
        <source>#Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>#Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>#ActivateWifi</source>
        <translation>启用 Wi-Fi</translation>
    </message>
    <message>
        <source>#HINT_ACTIVATE_WIFI</source>
        <translation>打开或关闭控制单元的 Wi-Fi 接入点。保存设置后控制单元将重新启动。</translation>
    </message>
    <message>
        <source>#Password too short</source>
        <translation>密码太短</translation>
    </message>
    <message>
        <source>#Passwords do not match</source>
        <translation>密码不一致</translation>
    </message>
    <message>
        <source>#SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>#SSID too long</source>
        <translation>SSID 太长</translation>
    </message>
    <message>
        <source>#WifiSettings</source>
        <translation>Wi-Fi 设置</translation>
    </message>
    <message>
        <source>#max20Characters</source>
        <translation>（最多 20 个字符）</translation>
    </message>
    <message>
        <source>#min8Characters</source>
        <translation>（至少 8 个字符）</translation>
    </message>
</context>
<context>
    <name>PasswordOverlay</name>
    <message>
        <source>#PleaseEnterYourPassword</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>#OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>MaintenanceFoldingBox</name>
    <message>
        <source>#Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>#ActivateMaintenance?</source>
        <translation>启用维护？</translation>
    </message>
    <message>
        <source>#HINT_CM_MAINTENANCE_DATE_TIME</source>
        <translation>控制单元提示到期维护的日期。</translation>
    </message>
    <message>
        <source>#HINT_CM_MAINTENANCE_ENABLED</source>
        <translation>启用后，控制单元会在所选日期提醒维护。</translation>
    </message>
    <message>
        <source>#Maintenance</source>
        <translation>维护</translation>
    </message>
    <message>
        <source>#No date selected</source>
        <translation>未选择日期</translation>
    </message>
</context>
<context>
    <name>CanAddressesFoldingBox</name>
    <message>
        <source>#Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>#CanAddresses</source>
        <translation>CAN 地址</translation>
    </message>
    <message>
        <source>#HINT_MM_CAN_ADDRESS</source>
        <translation>此控制单元在系统中的 CAN 地址（单个控制单元为 0）。</translation>
    </message>
    <message>
        <source>#HINT_MM_CAN_LAST_ADDRESS</source>
        <translation>系统中最高的 CAN 地址，即已连接控制单元的数量（单个控制单元为 0）。</translation>
    </message>
    <message>
        <source>#lastAddress</source>
        <translation>最后地址</translation>
    </message>
    <message>
        <source>#localAddress</source>
        <translation>本机地址</translation>
    </message>
</context>
<context>
    <name>SystemTimeFoldingBox</name>
    <message>
        <source>#DateAndTime</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>#HINT_MM_CONSIDER_ENERGY_SAVING_TIME</source>
        <translation>控制单元自动在夏令时和冬令时之间切换。</translation>
    </message>
    <message>
        <source>#UseSummerTime?</source>
        <translation>使用夏令时？</translation>
    </message>
</context>
<context>
    <name>LogFoldingBox</name>
    <message>
        <source>#Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>#DeleteLog</source>
        <translation>删除日志</translation>
    </message>
    <message>
        <source>#Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>#ExportLog</source>
        <translation>导出日志</translation>
    </message>
    <message>
        <source>#HINT_MM_LOGFILTER</source>
        <translation>选择控制单元写入事件日志的条目：信息及以上、报警和错误，或仅错误。</translation>
    </message>
    <message>
        <source>#Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>#Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>#LogFilter</source>
        <translation>日志过滤</translation>
    </message>
    <message>
        <source>#ReadLog</source>
        <translation>读取日志</translation>
    </message>
</context>
<context>
    <name>MessageFoldingBox</name>
    <message>
        <source>#Messages</source>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>FactorySettingsButton</name>
    <message>
        <source>#FactorySettings</source>
        <translation>出厂设置</translation>
    </message>
    <message>
        <source>#SureToMakeFactoryReset?</source>
        <translation>确定要将控制单元恢复为出厂设置吗？</translation>
    </message>
</context>
</TS>
