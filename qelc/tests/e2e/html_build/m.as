	processor	Q14A
	global	_m_byte
	psect	text,class=CODE,delta=2
_m_byte:
	retlw	0
	end
