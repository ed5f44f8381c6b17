; An assembly module that calls a routine nobody defines.
	global	_helper, _nothere
	psect	helpertext,class=CODE,delta=2
_helper:
	fcall	_nothere
	retlw	0
