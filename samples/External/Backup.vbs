' Резервная копия каталога информационной базы перед обновлением конфигурации.
Option Explicit

Dim fso, source, target, stamp
Set fso = CreateObject("Scripting.FileSystemObject")

source = "C:\Base\Sklad"
stamp = Year(Now) & Right("0" & Month(Now), 2) & Right("0" & Day(Now), 2)
target = "D:\Backup\Sklad_" & stamp

Function CopyBase(fromDir, toDir)
    On Error Resume Next
    If Not fso.FolderExists(fromDir) Then
        CopyBase = False
        Exit Function
    End If
    fso.CopyFolder fromDir, toDir, True
    CopyBase = (Err.Number = 0)
End Function

If CopyBase(source, target) Then
    WScript.Echo "Копия создана: " & target
Else
    WScript.Echo "Не удалось скопировать " & source
    WScript.Quit 1
End If
