#include "KV58ConfigCLK.h"

KV58ConfigCLK::KV58ConfigCLK(KV58MCUSERIALS mcuType) : m_MCUType(mcuType)
{
    m_replaceflag = false;
    InitValue();
}

void KV58ConfigCLK::InitValue()
{
    m_hick_Input_Value = (m_MCUType == KV58F712) ? 8.0 : 48.0;
}
